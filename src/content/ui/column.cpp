/*
 * Restacks a group's children on each late frame, so additions and changes of size need no
 * notification.
 */
#include "content/ui/column.h"

namespace content {
namespace {

class Column : public engine::Component {
public:
    float gap = 0.0f;

protected:
    void OnLateFrame() override {
        float depth = 0.0f;
        for (const auto& child : GetTransform().Children()) {
            engine::Widget& row = engine::Widget::Of(child->Owner());
            row.SetAnchor(anchor::kTop);
            // Y points up, so depth is negated. Rows 100 tall with a gap of 10 land at -50, -160
            // and so on.
            row.SetAnchoredPosition({0.0f, -depth - row.Size().y / 2});
            depth += row.Size().y + gap;
        }
    }
};

}  // namespace

engine::SceneObject& AddColumn(engine::SceneObject& parent, std::string name, Place place, float gap) {
    engine::SceneObject& column = AddGroup(parent, std::move(name), place);
    column.Add<Column>().gap = gap;
    return column;
}

}  // namespace content
