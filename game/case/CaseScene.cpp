#include "game/case/CaseScene.h"

#include "game/menus/LevelScene.h"

namespace sleuth {

using namespace engine;

CaseScene* CaseScene::create(int caseNumber) {
    CaseScene* layer = createNode<CaseScene>(caseNumber);
    if (layer) layer->setName("LevelScene" + std::to_string(caseNumber));
    return layer;
}

Scene* CaseScene::scene(int caseNumber) {
    Scene* scene = Scene::create();
    scene->setName("LevelScene" + std::to_string(caseNumber));
    if (CaseScene* layer = create(caseNumber)) scene->addChild(layer, 0);
    return scene;
}

Scene* caseScene(int caseNumber) { return CaseScene::scene(caseNumber); }

bool CaseScene::init() {
    if (!Layer::init()) return false;
    if (caseNumber_ < 1 || caseNumber_ > kCaseCount) return false;
    enableInput();
    readWindowSize();
    return true;
}

void CaseScene::onBackKey() {
    director().resume();
    director().replaceScene(LevelScene::scene());
}

std::vector<StateEntry> CaseScene::traceState() const {
    std::vector<StateEntry> state{{"caseNumber", static_cast<long long>(caseNumber_)}};
    for (StateEntry& entry : commonState()) state.push_back(std::move(entry));
    return state;
}

}  // namespace sleuth
