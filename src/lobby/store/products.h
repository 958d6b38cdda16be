#pragma once

#include <string>
#include <string_view>

#include "backend/models/purchase_model.h"
#include "engine/text/text_key.h"

namespace ww {

/// How often a package comes back. The values are the tabs of the package popup.
WW_ENUM(PackagePeriod, Daily = 1, Weekly, Monthly);

/// Makes and reads the ids of what the store sells.
struct Products {
    static std::string DiaPackId(int index);
    /// Card 0 is the free one.
    static std::string PackageId(PackagePeriod period, int card);
    static std::string PassId(PassEnum pass);
    /// As it stands in the pass's id.
    static std::string NameOf(PassEnum pass);
    static TextKey Title(const std::string& productId) { return {"Store Item", productId}; }

    static bool IsPass(std::string_view productId);
    static bool IsPackage(std::string_view productId);
    static bool IsFreePackage(std::string_view packageId) { return packageId.ends_with('0'); }
    /// The period's free package has not been taken.
    static bool HasFreePackage(const PurchaseModel& purchase, PackagePeriod period);
    /// The next midnight at which the period's limits are lifted.
    static DateTime NextReset(PackagePeriod period, DateTime now);
};

}  // namespace ww
