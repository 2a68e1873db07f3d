// The root of the runtime records, and what all things that the player waits for have in common.
#include "model/records/data_object.h"

#include "model/records/periods.h"

namespace Korvel::DataObject {

int OperationBase::OperationSecond() const {
    return Periods::ToSeconds(OperationPeriod());
}

int OperationBase::GetTakeRequestStartProgressValueSecond() const {
    return Periods::Progress(TakeRequestTime, OperationSecond());
}

int OfferBase::OperationPeriod() const {
    return Periods::Scale(Periods::FromPrice(Price), OperationFactor);
}

}  // namespace Korvel::DataObject
