/*
 * Reads and writes the per-case unlock flags through the running director's platform store, looked
 * up afresh on each call, so a current director must exist first.
 */
#include "game/common/Progress.h"

#include "engine/director/Director.h"
#include "engine/platform/Platform.h"

namespace sleuth {

namespace {
engine::KeyValueStore& store() { return engine::Director::current()->platform().store(); }
}  // namespace

void storeUnlocked(int caseNumber) {
    store().setInteger(progressKey(caseNumber), 1);
    store().flush();
}

int storedProgress(int caseNumber) { return store().getInteger(progressKey(caseNumber)); }

}  // namespace sleuth
