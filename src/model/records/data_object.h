// The root of the runtime records, and what all things that the player waits for have in common.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "model/enums/define_enum.h"
#include "model/records/pointers.h"
#include "platform/date_time.h"

namespace Korvel {
namespace DataObject {

struct DataObjectBase {
    explicit DataObjectBase(bool isInEvent = false) : IsInEvent(isInEvent) {}
    DataObjectBase(const DataObjectBase&) = default;
    DataObjectBase& operator=(const DataObjectBase&) = default;
    virtual ~DataObjectBase() = default;

    // The record comes from an event's world, whose own texts (the Event... fields) replace the enumerations'.
    bool IsInEvent;

protected:
    template <class Enum>
    std::string TextOf(Enum value, const std::string& eventText) const {
        return IsInEvent ? eventText : EnumHelper::GetEnumDescription(value);
    }
};

// A record with an operation: it is requested, and is ready some game months later.
struct OperationBase : DataObjectBase {
    using DataObjectBase::DataObjectBase;

    Platform::DateTime TakeRequestTime;
    Platform::DateTime MiniGamePlayLastTime;
    // The mini-game plays left.
    int MiniGamePlayCount = 0;
    // Scales the operation's length; each mini-game won halves it.
    float OperationFactor = 1;

    // In game months, at least 1.
    virtual int OperationPeriod() const = 0;
    int OperationSecond() const;
    // Where the operation's bar starts: the seconds since TakeRequestTime, at most the operation's length.
    virtual int GetTakeRequestStartProgressValueSecond() const;
};

// Something on sale in a catalogue, together with the player's hold on it. Amounts are in thousands of the currency.
struct OfferBase : OperationBase {
    OfferBase(bool isInEvent, std::string picture) : OperationBase(isInEvent), Picture(std::move(picture)) {}

    std::int64_t Price = 0;
    // The player level needed.
    int Level = 0;
    // The operation has been collected, so the thing is the player's.
    bool IsTake = false;
    // A picture name. Each kind of record starts with a general one.
    std::string Picture;

    int OperationPeriod() const override;
};

// An id with its display name: one entry of a list of types.
struct KeyValue : DataObjectBase {
    using DataObjectBase::DataObjectBase;

    int Id = 0;
    std::string Name;
};

}  // namespace DataObject

// The record as its more exact kind, or null when it is another.
template <class Kind, class Record>
std::shared_ptr<Kind> As(const std::shared_ptr<Record>& record) {
    return std::dynamic_pointer_cast<Kind>(record);
}

}  // namespace Korvel
