#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"
#include "foundation/progress/part_type.h"

class AssembleManager;
class Part;

inline constexpr int kNoPart = -1;
inline constexpr int kCodesPerType = 100;

/// The number by which a saved layout names a part.
constexpr int PartCode(PartType type, int id) {
    return static_cast<int>(type) * kCodesPerType + id;
}

/// One cell of a saved layout, with the code of the part in each slot.
struct KeyValue {
    int positionX = 0;
    int positionY = 0;
    int blockVal = kNoPart;
    int leftVal = kNoPart;
    int rightVal = kNoPart;
    int frontVal = kNoPart;
    int topVal = kNoPart;

    glm::ivec2 Location() const { return {positionX, positionY}; }
};

/// Keeps the vehicle's layout in the preferences.
class DataHandler final : public engine::Component {
public:
    static constexpr std::string_view CellDataKey = "CellData";

    /// A layout and its JSON form.
    struct CellData {
        std::vector<KeyValue> cellData;
        bool damaged = false;  ///< Whether anything in the text had to be left out.

        static CellData FromJson(std::string_view text);
        std::string ToJson() const;
        /// Every record's part codes that can still be read, however little of the text is whole. The
        /// positions are left at 0, and a code that cannot be read at -1.
        static std::vector<KeyValue> NamedParts(std::string_view text);
    };

    std::vector<KeyValue> cells;  ///< As loaded at creation; saving does not change them.
    std::vector<KeyValue> named;  ///< The parts that the saved text names, from `CellData::NamedParts`.
    bool damaged = false;

    static bool HasCellData();
    static int GetValue(engine::Ref<Part> part);

    void LoadCellData();
    void SaveCellData();

protected:
    void OnCreate() override;

private:
    engine::Ref<AssembleManager> am;
};
