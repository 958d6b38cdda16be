/*
 * Arranges the sprites on pages, rasterises them and writes the pages with an index, keeping a
 * cache so that a repeated run does little. Pack gets a layout from Fit, which sizes and places
 * all sprites at falling densities until they fit. Rasterise then fills the cache, WritePage
 * composes pages from it, and RemoveAllBut deletes what no longer belongs. The order matters:
 * pages are pasted from rasters that must already be on disk, and the clean-up needs the full list
 * of files in use.
 */
#include "atlas/pack.h"

#include <cmath>
#include <map>
#include <set>

#include <fmt/format.h>
#include <stb_rect_pack.h>

#include "atlas/raster.h"
#include "atlas/support.h"
#include "engine/render/atlas_format.h"

namespace fs = std::filesystem;

namespace ww::atlas {
namespace {

// One sprite's size in texels and its place. It points into the caller's list of drawings, which
// must outlive it unmoved.
struct Placement {
    const Drawing* drawing;
    int width, height;
    /// The cached raster, named after what it shows.
    fs::path raster;
    int page = 0, x = 0, y = 0;
};

/// Returns the number of pages that it takes. Packs in cells of one texel of the smallest mip level, so no two sprites
/// share one.
int Place(std::vector<Placement>& placements) {
    constexpr int kCells = kPageSize / kPadding;
    // Rounds up to whole cells and adds one on each side for the padding. If the padding were 8,
    // 20 texels would take 3 + 2 = 5 cells.
    const auto cells = [](int texels) { return (texels + kPadding - 1) / kPadding + 2; };
    std::vector<stbrp_rect> waiting;
    for (const Placement& placement : placements)
        waiting.push_back(
            {.id = static_cast<int>(waiting.size()), .w = cells(placement.width), .h = cells(placement.height)});

    int page = 0;
    // Fills page after page with what the earlier ones left over. This ends only because each
    // sprite fits an empty page, which the density limit in ReadDrawings ensures. No sprites means
    // 0 pages.
    for (std::vector<stbrp_node> nodes(kCells); !waiting.empty(); ++page) {
        stbrp_context context;
        stbrp_init_target(&context, kCells, kCells, nodes.data(), kCells);
        stbrp_pack_rects(&context, waiting.data(), static_cast<int>(waiting.size()));
        for (const stbrp_rect& rect : waiting) {
            if (!rect.was_packed) continue;
            // The id is the index in `placements`, which stays right while packed rectangles are
            // erased from `waiting`.
            Placement& placement = placements[rect.id];
            placement.page = page;
            // Skips the padding cell, so x and y name the sprite's own first texel.
            placement.x = (rect.x + 1) * kPadding;
            placement.y = (rect.y + 1) * kPadding;
        }
        std::erase_if(waiting, [](const stbrp_rect& rect) { return rect.was_packed; });
    }
    return page;
}

std::vector<Placement> Sized(const std::vector<Drawing>& drawings, int percent, const fs::path& cache) {
    std::vector<Placement> placements;
    for (const Drawing& drawing : drawings) {
        const auto texels = [&](float length) {
            // A length of 100 at density 1.25 and 80 percent becomes 100 texels. Very thin sprites
            // keep at least one.
            return std::max(1, static_cast<int>(std::lround(length * drawing.density * percent / 100)));
        };
        const int width = texels(drawing.width), height = texels(drawing.height);
        // The name combines a hash of the SVG text with the size, so an edit or another density
        // leads to a new file, and sprites with equal text and size share one.
        placements.push_back(
            {&drawing, width, height, cache / fmt::format("{}-{}x{}.tga", Digest(drawing.svg), width, height)});
    }
    return placements;
}

struct Layout {
    std::vector<Placement> placements;
    int pages;
};

/// The densest layout that fits the pages. The steps are coarse, because each one rasterises everything anew.
Layout Fit(const std::vector<Drawing>& drawings, const fs::path& cache) {
    constexpr int kStep = 5, kLeastPercent = 50;
    // Tries 100, 95 and so on down to 50 percent. All sprites shrink together, so their relative
    // sharpness is kept.
    for (int percent = 100; percent >= kLeastPercent; percent -= kStep) {
        std::vector<Placement> placements = Sized(drawings, percent, cache);
        const int pages = Place(placements);
        if (pages > kMaxPages) continue;
        if (percent < 100) fmt::print("The sprites fit {} pages at {}% of their density.\n", pages, percent);
        return {std::move(placements), pages};
    }
    Abort("the sprites do not fit {} pages even at {}% of their density", kMaxPages, kLeastPercent);
}

void Rasterise(const std::vector<Placement>& placements) {
    // Keyed by path, so sprites that share a raster make one job; two workers never write the same
    // file.
    std::map<fs::path, const Placement*> missing;
    for (const Placement& placement : placements)
        if (!fs::exists(placement.raster)) missing.emplace(placement.raster, &placement);
    const std::vector jobs(missing.begin(), missing.end());
    InParallel(jobs.size(), [&](size_t job) {
        const Placement& placement = *jobs[job].second;
        Raster::Of(*placement.drawing, placement.width, placement.height).Save(placement.raster);
    });
}

/// Returns the cache file whose presence says that the page is up to date.
fs::path WritePage(int page, const std::vector<Placement>& placements, const fs::path& file, const fs::path& cache) {
    // Describes the page by its rasters and their positions. As the raster names contain the hash,
    // a changed drawing changes this text even if nothing moves.
    std::string layout = file.filename();
    for (const Placement& placement : placements)
        if (placement.page == page)
            layout += fmt::format(" {} {} {}", placement.raster.filename().string(), placement.x, placement.y);
    const fs::path stamp = cache / fmt::format("page{}.stamp", page);
    if (fs::exists(file) && fs::exists(stamp) && ReadFile(stamp) == layout) return stamp;

    // The stamp goes first and comes back last. A run that breaks off in between leaves a page
    // without a stamp, which the next run writes again.
    fs::remove(stamp);
    Raster raster{kPageSize, kPageSize};
    for (const Placement& placement : placements)
        if (placement.page == page) raster.Paste(Raster::Load(placement.raster), placement.x, placement.y, kPadding);
    raster.Save(file);
    WriteFile(stamp, layout);
    return stamp;
}

// One line for each sprite, with fields parted by blanks, which is why Cut refuses names that
// contain any.
std::string IndexText(const std::vector<Placement>& placements) {
    std::string text;
    for (const Placement& placement : placements) {
        const Drawing& d = *placement.drawing;
        text += fmt::format("{} {} {} {} {} {} {} {} {} {} {} {}\n", d.name, placement.page, placement.x, placement.y,
                            placement.width, placement.height, d.width, d.height, d.pivotX, d.pivotY, d.scale,
                            fmt::join(d.border, " "));
    }
    return text;
}

// Paths are compared by spelling, so those in `kept` must be built from the same folder path.
// Files are gathered first and removed afterwards, because removing them during the walk could
// disturb the iterator.
void RemoveAllBut(const std::set<fs::path>& kept, const fs::path& folder) {
    std::vector<fs::path> stale;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && !kept.contains(entry.path())) stale.push_back(entry.path());
    for (const fs::path& path : stale) fs::remove(path);
}

}  // namespace

void Pack(const std::vector<Drawing>& drawings, const fs::path& generated) {
    const fs::path index = generated / kIndexFile;
    // The cache lies in the index's folder, so the clean-up at the end reaches outdated rasters
    // and stamps as well as pages.
    const fs::path cache = index.parent_path() / "cache";
    fs::create_directories(cache);

    const auto [placements, pages] = Fit(drawings, cache);
    Rasterise(placements);

    std::vector<fs::path> stamps(pages);
    // Each call fills its own slot of the presized vector, so the workers need no lock.
    InParallel(pages, [&](int page) { stamps[page] = WritePage(page, placements, generated / PageFile(page), cache); });
    WriteFile(index, IndexText(placements));

    std::set<fs::path> kept(stamps.begin(), stamps.end());
    kept.insert(index);
    for (const Placement& placement : placements) kept.insert({placement.raster, generated / PageFile(placement.page)});
    RemoveAllBut(kept, index.parent_path());
}

}  // namespace ww::atlas
