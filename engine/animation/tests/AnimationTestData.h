/*
 * Supplies a skeleton as JSON text and a function that parses it anew on each call, so a test
 * needs no content folder and gets data of its own. Tests compute their expected numbers from
 * these keys, so a changed key, offset or colour has to be followed there.
 */
#pragma once
// A small skeleton for the animation tests: a body with a two-bone arm and a leg, a helmet
// slot with two helmets and a "Red" skin, and animations whose values are easy to predict.
#include "engine/animation/SkeletonJson.h"

#include <gtest/gtest.h>

namespace engine::testing {

inline const char* TEST_SKELETON_JSON = R"({
  "bones": [
    { "name": "root" },
    { "name": "body", "parent": "root", "y": 1 },
    { "name": "arm", "parent": "body", "x": 0.5 },
    { "name": "forearm", "parent": "arm", "x": 0.5 },
    { "name": "leg", "parent": "root" }
  ],
  "slots": [
    { "name": "torso", "bone": "body", "attachment": "torso" },
    { "name": "helmet", "bone": "body", "attachment": "helmet" },
    { "name": "hand", "bone": "forearm" }
  ],
  "skins": {
    "default": {
      "torso": { "torso": [ { "type": "polygon", "points": [[0,0],[1,0],[0,1]], "color": [0,1,0] } ] },
      "helmet": { "helmet": [ { "type": "circle", "center": [0,0.5], "radius": 0.25 } ],
                  "iron": [ { "type": "circle", "center": [0,0.5], "radius": 0.3, "color": [0.5,0.5,0.5] } ] },
      "hand": { "sword": [ { "type": "line", "points": [[0,0],[0.5,0]], "width": 0.1 } ] }
    },
    "Red": {
      "helmet": { "helmet": [ { "type": "circle", "center": [0,0.5], "radius": 0.25, "color": [1,0,0] } ] }
    }
  },
  "animations": {
    "swing": {
      "bones": { "arm": { "rotate": [ { "time": 0, "angle": 0 }, { "time": 1, "angle": 90 } ] } },
      "events": [ { "time": 0.25, "name": "Hit", "float": 2, "string": "slash" },
                  { "time": 0.75, "name": "Step", "int": 3 } ]
    },
    "lift": {
      "bones": { "arm": { "rotate": [ { "time": 0, "angle": 45 }, { "time": 0.5, "angle": 45 } ] },
                 "leg": { "rotate": [ { "time": 0, "angle": -30 } ] } }
    },
    "idle": {
      "bones": { "body": { "translate": [ { "time": 0, "y": 0 }, { "time": 1, "y": 0.2 } ] } }
    },
    "armsAndLegs": {
      "bones": { "arm": { "rotate": [ { "time": 0, "angle": 10 }, { "time": 2, "angle": 20 } ] },
                 "forearm": { "scale": [ { "time": 0, "x": 2, "y": 1 } ] },
                 "leg": { "rotate": [ { "time": 0, "angle": 30 } ] } },
      "slots": { "helmet": { "attachment": [ { "time": 0, "name": "iron" } ] } },
      "events": [ { "time": 1, "name": "Hit" } ]
    },
    "dress": {
      "bones": { "arm": { "rotate": [ { "time": 0, "angle": 0, "curve": "stepped" }, { "time": 1, "angle": 60 } ] } },
      "slots": { "helmet": { "attachment": [ { "time": 0, "name": "iron" }, { "time": 0.5, "name": null } ] },
                 "torso": { "color": [ { "time": 0, "color": [1,1,1,1] }, { "time": 1, "color": [1,0,0,0] } ] } }
    }
  }
})";

// Uses EXPECT because a gtest ASSERT returns without a value and cannot stand in a function that
// returns one. On a parse error the test fails with the message and the caller gets nullptr.
inline std::shared_ptr<const SkeletonData> TestSkeletonData() {
    std::string error;
    auto data = ParseSkeletonData(std::string_view(TEST_SKELETON_JSON), "Test", &error);
    EXPECT_NE(data, nullptr) << error;
    return data;
}

} // namespace engine::testing
