#include "ChangedBoxes.h"

#include <algorithm>
#include <numeric>

namespace {

// The touching cells that come after a cell, row by row: joining each cell with these joins all
// touching pairs once.
struct Neighbour {
    int dx;
    int dy;
};
constexpr Neighbour kLaterNeighbours[] = {{1, 0}, {-1, 1}, {0, 1}, {1, 1}};

// Groups of cells, joined by union-find.
class Groups {
public:
    explicit Groups(std::size_t count) : m_parent(count) {
        std::iota(m_parent.begin(), m_parent.end(), std::size_t{0});
    }
    std::size_t Root(std::size_t cell) {
        while (m_parent[cell] != cell) {
            m_parent[cell] = m_parent[m_parent[cell]];
            cell = m_parent[cell];
        }
        return cell;
    }
    void Join(std::size_t a, std::size_t b) { m_parent[Root(a)] = Root(b); }

private:
    std::vector<std::size_t> m_parent;
};

// The changed pixels' bounds in each cell; empty for a cell without a change.
std::vector<QRect> ChangedCells(const QImage& before, const QImage& after, int columns, int rows) {
    std::vector<QRect> cells(static_cast<std::size_t>(columns) * rows);
    for (int y = 0; y < after.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(after.constScanLine(y));
        for (int x = 0; x < after.width(); ++x) {
            if (a[x] != b[x]) {
                QRect& cell = cells[static_cast<std::size_t>(y / kCell) * columns + x / kCell];
                cell |= QRect(x, y, 1, 1);
            }
        }
    }
    return cells;
}

// Joins overlapping boxes until none overlap.
void JoinOverlapping(std::vector<QRect>& boxes) {
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < boxes.size() && !joined; ++i) {
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                if (boxes[i].intersects(boxes[j])) {
                    boxes[i] |= boxes[j];
                    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                    break;
                }
            }
        }
    }
}

}  // namespace

std::vector<QRect> ChangedBoxes(const QImage& before, const QImage& after) {
    const int columns = (after.width() + kCell - 1) / kCell;
    const int rows = (after.height() + kCell - 1) / kCell;
    const std::vector<QRect> cells = ChangedCells(before, after, columns, rows);
    Groups groups(cells.size());
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const std::size_t cell = static_cast<std::size_t>(row) * columns + column;
            if (cells[cell].isEmpty()) {
                continue;
            }
            for (const Neighbour& neighbour : kLaterNeighbours) {
                const int x = column + neighbour.dx;
                const int y = row + neighbour.dy;
                const std::size_t next = static_cast<std::size_t>(y) * columns + x;
                if (x >= 0 && x < columns && y < rows && !cells[next].isEmpty()) {
                    groups.Join(cell, next);
                }
            }
        }
    }
    std::vector<QRect> byRoot(cells.size());
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
        if (!cells[cell].isEmpty()) {
            byRoot[groups.Root(cell)] |= cells[cell];
        }
    }
    std::vector<QRect> boxes;
    for (const QRect& box : byRoot) {
        if (!box.isEmpty()) {
            boxes.push_back(box);
        }
    }
    JoinOverlapping(boxes);
    return boxes;
}

long long AreaOf(const std::vector<QRect>& boxes) {
    long long area = 0;
    for (const QRect& box : boxes) {
        area += static_cast<long long>(box.width()) * box.height();
    }
    return area;
}

long long ChangedTilesArea(const QImage& before, const QImage& after) {
    long long area = 0;
    for (int top = 0; top < after.height(); top += kTile) {
        for (int left = 0; left < after.width(); left += kTile) {
            const QRect tile = QRect(left, top, kTile, kTile).intersected(after.rect());
            bool changed = false;
            for (int y = tile.top(); y <= tile.bottom() && !changed; ++y) {
                const auto* a = reinterpret_cast<const QRgb*>(before.constScanLine(y));
                const auto* b = reinterpret_cast<const QRgb*>(after.constScanLine(y));
                changed = !std::equal(a + tile.left(), a + tile.right() + 1, b + tile.left());
            }
            area += changed ? static_cast<long long>(tile.width()) * tile.height() : 0;
        }
    }
    return area;
}
