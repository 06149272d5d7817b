/*
 * Keeps the list of version providers and turns each into rows for the debug console. The
 * framework's packages are built in as named factories, and Register appends further ones to the
 * same shared list. Init runs every factory first, then lets each made object hand its list to the
 * console by pointer. The providers made there die when Init returns, so the lists themselves have
 * to live in static storage. The formatting methods work on single entries and change nothing.
 */
#include "diagnostics/console/package_versions.hpp"

#include "diagnostics/console/debug_console.hpp"

#include <cctype>

namespace Norvale::Utils::Debug::Console {
namespace {
using engine::io::DateTime;

// Months count from 1, so Day(2022, 11, 17) is November 17, 2022. The values go in unchecked, and
// the fields not named here keep their defaults.
DateTime Day(int _year, int _month, int _day) {
    return DateTime{.year = _year, .month = _month, .day = _day};
}

// One list per package, built once.
template <class Build>
PackageVersions::CallbackInfo Provider(std::string _name, Build _build) {
    // The static list belongs to one instantiation of this template, and since every lambda has a
    // type of its own, each package gets its own list. Passing the same closure type under two
    // names would make both share the list built first. The list is built when the factory first
    // runs, not when it is registered.
    return {std::move(_name), [_build] {
                static const std::vector<PackageVersion> list = _build();
                // PackageVersionList keeps only a reference, which stays valid because the list is
                // static and outlives every provider made from it.
                return std::make_unique<PackageVersionList>(list);
            }};
}

// The order of the calls is the order in which the packages reach the console. In each list the
// package itself comes first with its release date, and the SDKs inside it follow without one.
std::vector<PackageVersions::CallbackInfo> FrameworkProviders() {
    std::vector<PackageVersions::CallbackInfo> providers;
    providers.push_back(Provider("NorvaleIntroAnimationPackageVersions", [] {
        return std::vector<PackageVersion>{{"Norvale Intro Skeleton V4 Package", "1.0.3", Day(2022, 3, 21)}};
    }));
    providers.push_back(Provider("FirebaseAnalyticsPackageVersions", [] {
        return std::vector<PackageVersion>{{"Firebase Analytics Package", "1.1.10", Day(2022, 9, 21)},
                                           {"Firebase Engine Plugin SDK", "9.5.0"},
                                           {"Google Firebase SDK", "20.1.2"},
                                           {"Google Firebase Analytics SDK", "21.1.1"},
                                           {"Google Play Services SDK", "18.1.0"}};
    }));
    providers.push_back(Provider("IronSourceMediationPackageVersions", [] {
        return std::vector<PackageVersion>{{"Iron Source Mediation Package", "1.1.40", Day(2022, 9, 29)},
                                           {"IronSource SDK", "7.2.4.0"},
                                           {"AdMob SDK", "21.0.0"},
                                           {"IS AdMob Adapter", "4.3.29"},
                                           {"Engine Ads SDK", "4.3.0"},
                                           {"IS Engine Ads Adapter", "4.3.22"},
                                           {"Vungle SDK", "6.12.0"},
                                           {"IS Vungle Adapter", "4.3.18"},
                                           {"InMobi SDK", "10.0.8"},
                                           {"IS InMobi Adapter", "4.3.15"}};
    }));
    providers.push_back(Provider("KidozPackageVersions", [] {
        return std::vector<PackageVersion>{{"Kidoz Package", "1.1.13", Day(2022, 8, 16)}, {"Kidoz SDK", "8.9.7"}};
    }));
    providers.push_back(Provider("SingularPackageVersions", [] {
        return std::vector<PackageVersion>{{"Singular Kids Package", "1.1.23", Day(2022, 9, 21)},
                                           {"Singular Engine Plugin", "4.0.9"},
                                           {"Singular SDK", "12.0.6"}};
    }));
    providers.push_back(Provider("SoomlaPackageVersions", [] {
        return std::vector<PackageVersion>{{"Soomla Package", "1.1.5", Day(2022, 5, 26)},
                                           {"IronSource Ad Quality SDK", "6.8.19"},
                                           {"IronSource Ad Quality Engine Bridge", "6.8.19"}};
    }));
    providers.push_back(Provider("SuperAwesomePackageVersions", [] {
        return std::vector<PackageVersion>{{"Super Awesome Package", "1.1.11", Day(2022, 11, 8)},
                                           {"SuperAwesome SDK", "8.4.3"}};
    }));
    providers.push_back(Provider("NorvaAdsPackageVersions", [] {
        return std::vector<PackageVersion>{{"Norva Ads Package", "1.1.65", Day(2022, 11, 3)},
                                           {"Google Exoplayer SDK", "2.12.1"},
                                           {"Android GIF Drawable", "1.2.24"}};
    }));
    providers.push_back(Provider("NorvaleBasePackageVersions", [] {
        return std::vector<PackageVersion>{{"Norvale Base Package", "1.3.131", Day(2022, 11, 17)}};
    }));
    providers.push_back(Provider("EngineAnalyticsPackageVersions", [] {
        return std::vector<PackageVersion>{{"Engine Analytics Package", "1.0.1", Day(2022, 5, 27)},
                                           {"engine.services.analytics", "4.0.1"}};
    }));
    return providers;
}
}  // namespace

std::string PackageVersion::GetFormattedDate() const {
    if (!date) return {};
    return engine::io::FormatDate(*date, "MMMM dd, yyyy");
}

std::string PackageVersion::ToString() const {
    return name + ": " + version + " " + GetFormattedDate();
}

// Puts a blank before each capital that a small letter follows, so a run of capitals stays
// together: "IronSource SDK" becomes " Iron Source SDK", then gains " Package" and loses the
// leading blank, giving "Iron Source SDK Package".
std::string PackageVersion::GetFormattedName() const {
    std::string spaced;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // The cast matters because std::isupper and std::islower are undefined for negative
        // values, which a plain char can hold.
        bool capital = std::isupper(static_cast<unsigned char>(name[i]));
        bool small_next = i + 1 < name.size() && std::islower(static_cast<unsigned char>(name[i + 1]));
        if (capital && small_next) spaced += ' ';
        spaced += name[i];
    }
    constexpr std::string_view PACKAGE = "Package";
    // Each round searches again from the start, so every occurrence goes before the single one is
    // appended. The text gets shorter each time, which ends the loop.
    for (std::size_t found = spaced.find(PACKAGE); found != std::string::npos; found = spaced.find(PACKAGE))
        spaced.erase(found, PACKAGE.size());
    spaced += " Package";
    std::size_t first = spaced.find_first_not_of(' ');
    std::size_t last = spaced.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : spaced.substr(first, last - first + 1);
}

void PackageVersionList::OnPackageVersionAdd() {
    // Since the member is a reference, its address is that of the list it was made from, not of
    // anything inside this short-lived object.
    DebugConsole::AddSDKVersion(&packageVersions);
}

std::vector<PackageVersions::CallbackInfo>& PackageVersions::Providers() {
    // Built on the first call, so Register also works during static initialisation elsewhere and
    // still finds the framework's packages ahead of its own.
    static std::vector<CallbackInfo> providers = FrameworkProviders();
    return providers;
}

// The first registration of a name wins: a later one with exactly the same name is dropped
// silently, and this holds for the framework's names too.
void PackageVersions::Register(std::string _name, Factory _make) {
    for (const CallbackInfo& provider : Providers())
        if (provider.name == _name) return;
    Providers().push_back({std::move(_name), std::move(_make)});
}

// A factory must not call Register while this loop runs, since growing the list could invalidate
// the iteration. It must also return an object, because the pointer is later used without a check.
void PackageVersions::Init() {
    std::vector<std::unique_ptr<IOnPackageVersionAdd>> made;
    for (const CallbackInfo& provider : Providers())
        made.push_back(provider.make());
    LogAllVersionsForPackages(made);
}

void PackageVersions::LogAllVersionsForPackages(
    const std::vector<std::unique_ptr<IOnPackageVersionAdd>>& _package_version_callbacks) {
    for (const auto& provider : _package_version_callbacks)
        provider->OnPackageVersionAdd();
}

}  // namespace Norvale::Utils::Debug::Console
