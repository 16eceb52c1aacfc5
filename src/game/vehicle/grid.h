#pragma once

#include <array>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"

class Part;

// The vehicle's plan. x grows to its right and y toward its front, one world unit to a cell.

/// What is fitted to one cell.
struct Cell {
    engine::Ref<Part> block;  ///< The cockpit or block located here; none in the extra cell of a long one.
    engine::Ref<Part> left;   ///< A wheel or the saw, like `right`.
    engine::Ref<Part> right;
    engine::Ref<Part> front;  ///< A melee weapon.
    engine::Ref<Part> top;    ///< A projectile weapon.

    engine::Ref<Part>& OnSide(int side) { return side < 0 ? left : right; }
    /// The slot that a part goes in, given its kind and side.
    engine::Ref<Part>& SlotFor(const Part& part);
};

inline constexpr glm::ivec2 kCockpitCell{0, 0};
inline constexpr int kLeftSide = -1;
inline constexpr int kRightSide = 1;
inline constexpr int kWheelsToRace = 4;

/// The cells of a vehicle, in the order in which they were added.
class Grid {
public:
    using Entry = std::pair<glm::ivec2, Cell>;

    bool Contains(glm::ivec2 location) const;
    /// Throws `std::out_of_range` where there is no cell.
    Cell& At(glm::ivec2 location);
    /// A copy of the cell, or an empty one where there is none.
    Cell Get(glm::ivec2 location) const;

    /// Throws `std::logic_error` where there is a cell already.
    void Add(glm::ivec2 location, Cell cell = {});
    void Remove(glm::ivec2 location);

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<Entry> entries;
};

/// Locations without repeats, in the order in which they were added.
class CellSet {
public:
    CellSet() = default;
    CellSet(std::initializer_list<glm::ivec2> initial);

    bool Contains(glm::ivec2 location) const;
    void Add(glm::ivec2 location);
    int Count() const { return static_cast<int>(locations.size()); }
    glm::ivec2 operator[](int index) const { return locations[index]; }

    auto begin() const { return locations.begin(); }
    auto end() const { return locations.end(); }

private:
    std::vector<glm::ivec2> locations;
};

/// The cells that a cockpit or block fills when it is located at `location`, that one first.
CellSet CellsOf(const Part& body, glm::ivec2 location);

/// Offsets to neighbouring cells.
namespace Directions {
/// Around one cell.
inline constexpr std::array<glm::ivec2, 4> x1{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
/// Beside a cell and the one behind it.
inline constexpr std::array<glm::ivec2, 4> x2Sides{{{1, 0}, {1, -1}, {-1, -1}, {-1, 0}}};
}  // namespace Directions

namespace Validation {

struct Connectivity {
    CellSet connected;  ///< Always has the cockpit's cell.
    CellSet disconnected;
};

/// Sorts the cells by whether a chain of neighbours leads from them to the cockpit. Ignored cells carry no
/// chain, and are in neither set.
Connectivity ValidateParts(const Grid& cells, const CellSet& ignore = {});

}  // namespace Validation
