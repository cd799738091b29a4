/*
 * Turns the running scene into one line of JSON. treeLine walks the scene once, writing each node
 * into the nodes array as it is visited and keeping the layers it meets in a list. The state
 * object is filled from that list afterwards, once the array is closed. With no running scene, the
 * array is empty and the state holds only the paused flag.
 */
#include "Trace.h"

#include <functional>
#include <variant>

#include "engine/actions/ActionManager.h"
#include "engine/log/JsonWriter.h"
#include "engine/director/Director.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace sleuth {

using engine::JsonWriter;
using engine::Node;
using engine::NodeKind;

namespace {

// Every node, hidden ones too, in the order they are drawn.
void inDrawOrder(Node& node, const std::function<void(Node&)>& visit) {
    // The node's own visit is a separate callback, so the helper decides where it falls among the
    // children.
    engine::forEachInDrawOrder(
        node.children(), [&] { visit(node); }, [&](Node& child) { inDrawOrder(child, visit); });
}

void writeNode(JsonWriter& json, Node& node, engine::Director& director) {
    json.beginObject();
    json.key("name").value(node.name());
    json.key("kind").value(engine::nodeKindName(node.kind()));
    // The casts here are unchecked: they rely on kind() matching the node's real class.
    if (node.kind() == NodeKind::Sprite) json.key("image").value(static_cast<engine::Sprite&>(node).file());
    if (node.kind() == NodeKind::Item) {
        auto& item = static_cast<engine::MenuItemImage&>(node);
        // An item without a current image gets an empty string, so the key is present for every
        // item.
        json.key("image").value(item.currentImage() ? item.currentImage()->file() : std::string());
    }
    if (node.kind() == NodeKind::Label) json.key("text").value(static_cast<engine::Label&>(node).text());
    json.key("x").value(static_cast<double>(node.position().x));
    json.key("y").value(static_cast<double>(node.position().y));
    json.key("scaleX").value(static_cast<double>(node.scaleX()));
    json.key("scaleY").value(static_cast<double>(node.scaleY()));
    json.key("rotation").value(static_cast<double>(node.rotation()));
    json.key("opacity").value(static_cast<int>(node.opacity()));
    json.key("visible").value(node.isVisible());
    json.key("z").value(node.zOrder());
    if (node.kind() == NodeKind::Item) json.key("enabled").value(static_cast<engine::MenuItemImage&>(node).isEnabled());
    const engine::Rect box = node.worldBoundingBox();
    // Two corners, not a size: left, bottom, right, top.
    json.key("box").beginArray();
    json.value(static_cast<double>(box.left())).value(static_cast<double>(box.bottom()));
    json.value(static_cast<double>(box.right())).value(static_cast<double>(box.top()));
    json.endArray();
    json.key("actions").value(static_cast<long long>(director.actionManager().count(&node)));
    json.endObject();
}

void writeState(JsonWriter& json, const engine::StateEntry& entry) {
    json.key(entry.name);
    // The generic lambda picks the writer's overload for the type held, so each alternative of the
    // variant needs one.
    std::visit([&](const auto& value) { json.value(value); }, entry.value);
}

}  // namespace

std::string treeLine(double seconds, engine::Director& director) {
    JsonWriter json;
    json.beginObject().key("t").fixed(seconds, 4).key("ev").value("tree");
    json.key("nodes").beginArray();
    engine::Scene* scene = director.runningScene();
    std::vector<engine::Layer*> layers;
    if (scene) {
        inDrawOrder(*scene, [&](Node& node) {
            writeNode(json, node, director);
            if (node.kind() == NodeKind::Layer) layers.push_back(static_cast<engine::Layer*>(&node));
        });
    }
    json.endArray();
    json.key("state").beginObject();
    for (engine::Layer* layer : layers) {
        // Entries of different layers share one flat object, with nothing to tell which layer gave
        // them.
        for (const engine::StateEntry& entry : layer->traceState()) writeState(json, entry);
    }
    // The first layer in drawing order answers for the screen; without layers the key is left out.
    if (!layers.empty()) json.key("touchEnabled").value(layers.front()->isTouchEnabled());
    json.key("paused").value(director.isPaused());
    json.endObject();
    json.endObject();
    return json.text();
}

}  // namespace sleuth
