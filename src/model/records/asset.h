// Things to own: estates, cars, motorcycles and personal items.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "kit/fa.h"
#include "kit/farsi_text.h"
#include "model/enums/assets.h"
#include "model/enums/places.h"
#include "model/records/data_object.h"

namespace Korvel::DataObject {

// On its own it is a stored holding that has not been looked up in the catalogue.
struct AssetsBase : OfferBase {
    AssetsBase() : AssetsBase(false, ::Korvel::AssetType::AssetTypes, "emoji/shopping-bags") {}

    CountryPtr Country;
    // Unique only within the kind.
    int Id = 0;
    ::Korvel::AssetType AssetType;

    virtual std::string FullName() const { return {}; }

protected:
    AssetsBase(bool isInEvent, ::Korvel::AssetType kind, std::string picture)
        : OfferBase(isInEvent, std::move(picture)), AssetType(kind) {}
};

// A residence, or premises that are bought like any other asset.
struct Estate : AssetsBase {
    explicit Estate(bool isInEvent = false) : AssetsBase(isInEvent, ::Korvel::AssetType::Estate, "emoji/houses") {}

    EsateType Type{};
    CityPtr City;
    ::Korvel::CitySide CitySide{};
    // In square metres.
    int Area = 0;
    // Only guest houses, hotels and an event's estates have a name.
    std::string Name;
    std::string Description;
    bool IsResidential = false;
    std::int64_t KorvelSafeCapacity = 0;
    bool IsNationalCardRequired = false;
    bool IsBirthCertificateCardRequired = false;

    int EventEstateTypeId = 0;
    std::string EventEstateTypeName;
    int EventCitySideId = 0;
    std::string EventCitySideName;
    int EventCityId = 0;
    std::string EventCityName;

    // Moving into a residence takes Level times as long as buying premises of the same price.
    int OperationPeriod() const override;
    // Where the bar of moving in starts; the player record holds the time of that request.
    int GetStartProgressValueSecond(Platform::DateTime requestTime) const;

    std::string TypeName() const { return TextOf(Type, EventEstateTypeName); }
    std::string CitySideName() const { return TextOf(CitySide, EventCitySideName); }
    std::string CityWithAreaName() const;
    std::string FullName() const override;
    std::string OperationTitle() const { return Name.empty() ? FullName() : Name; }
};

struct VehicleBase : AssetsBase {
    ::Korvel::BrandType BrandType{};
    // The model.
    std::string Name;

    int EventBrandTypeId = 0;
    std::string EventBrandTypeName;

    std::string BrandName() const { return TextOf(BrandType, EventBrandTypeName); }
    // A maker stands before its model, as a name of its own («تویوتا کمری»); a nation follows as a word that
    // describes it, with the ezafe.
    std::string MediumName() const {
        return !IsInEvent && IsNational(BrandType) ? Fa::JoinName({Name, BrandName()}) : BrandName() + " " + Name;
    }

protected:
    VehicleBase(bool isInEvent, ::Korvel::AssetType kind, std::string picture)
        : AssetsBase(isInEvent, kind, std::move(picture)) {}

    std::string NameAfter(const std::string& kind) const { return kind + " - " + MediumName(); }
};

struct Car : VehicleBase {
    explicit Car(bool isInEvent = false) : VehicleBase(isInEvent, ::Korvel::AssetType::Car, "emoji/automobile") {}

    // No rule reads it.
    std::int64_t Cost = 0;

    std::string FullName() const override { return NameAfter(Resources::FarsiText::Khodro); }
};

struct Motorcycle : VehicleBase {
    explicit Motorcycle(bool isInEvent = false)
        : VehicleBase(isInEvent, ::Korvel::AssetType::Motorcycle, "emoji/motorcycle") {}

    std::string FullName() const override { return NameAfter(Resources::FarsiText::MotorSiklet); }
};

struct PlayerPersonalItem : AssetsBase {
    explicit PlayerPersonalItem(bool isInEvent = false)
        : AssetsBase(isInEvent, ::Korvel::AssetType::PersonalItems, "emoji/shopping-bags") {}

    ::Korvel::PlayerPersonalItem Type{};
    BrandType Brand{};
    // The model.
    std::string Title;

    int EventTypeId = 0;
    std::string EventTypeName;
    int EventBrandTypeId = 0;
    std::string EventBrandTypeName;

    std::string TypeName() const { return TextOf(Type, EventTypeName); }
    std::string BrandName() const { return TextOf(Brand, EventBrandTypeName); }
    std::string MediumName() const { return Fa::JoinName({Title, BrandName()}); }
    // The type, unless the title already opens with its word («کلاه لبه‌دار»).
    std::string FullName() const override;
};

}  // namespace Korvel::DataObject
