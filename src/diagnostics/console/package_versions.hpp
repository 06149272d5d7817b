// The versions a build carries: each package of the framework (its base, its own ad network client, its intro, one
// wrapper per outside service) lists its own version and release date and the versions of the SDKs inside it. When
// the console wakes, every registered provider adds its list to the "Versions" page as one row.
#pragma once

#include "engine/io/format.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Norvale::Utils::Debug::Console {

struct PackageVersion {
    std::string name;
    std::string version;
    std::optional<engine::io::DateTime> date;

    PackageVersion(std::string _name, std::string _version, std::optional<engine::io::DateTime> _date = std::nullopt)
        : name(std::move(_name)), version(std::move(_version)), date(_date) {}

    // "Norvale Base Package: 1.3.131 November 17, 2022"; without a date the text ends in the blank.
    std::string ToString() const;
    // The name spaced before its words, "Package" once at the end.
    std::string GetFormattedName() const;

private:
    std::string GetFormattedDate() const;
};

class IOnPackageVersionAdd {
public:
    virtual ~IOnPackageVersionAdd() = default;
    virtual void OnPackageVersionAdd() = 0;
};

// A provider that hands one fixed list to the console.
class PackageVersionList : public IOnPackageVersionAdd {
public:
    explicit PackageVersionList(const std::vector<PackageVersion>& _package_versions)
        : packageVersions(_package_versions) {}
    void OnPackageVersionAdd() override;

    const std::vector<PackageVersion>& packageVersions;
};

class PackageVersions {
public:
    using Factory = std::function<std::unique_ptr<IOnPackageVersionAdd>()>;
    struct CallbackInfo {
        std::string name;
        Factory make;
    };

    // The providers in their fixed order: the framework's packages first, then any registered later.
    static std::vector<CallbackInfo>& Providers();
    static void Register(std::string _name, Factory _make);
    // Lets every provider add its row to the console's "Versions" page.
    static void Init();

private:
    // Each made provider adds its row, in order.
    static void LogAllVersionsForPackages(
        const std::vector<std::unique_ptr<IOnPackageVersionAdd>>& _package_version_callbacks);
};

}  // namespace Norvale::Utils::Debug::Console
