/*
 * Assignment is double dispatch: Assign hands the copy to Source's AssignTo, whose base version
 * throws EConvertError naming both classes; a null Source throws at once, named "nil".
 */
#include "platform/portable/persistent.h"

#include "platform/portable/exceptions.h"

namespace tarn {

void TPersistent::Assign(const TPersistent* Source) {
  if (Source)
    Source->AssignTo(this);
  else
    AssignError(nullptr);
}

void TPersistent::AssignTo(TPersistent* Dest) const { Dest->AssignError(this); }

void TPersistent::AssignError(const TPersistent* Source) const {
  std::string source = Source ? Source->ClassName() : "nil";
  throw EConvertError("Cannot assign a " + source + " to a " + ClassName());
}

}  // namespace tarn
