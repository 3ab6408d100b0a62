#include "engine/data/ContentStore.h"
// Placeholder so the target links until the content index lands.
