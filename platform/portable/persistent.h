// The class library's persistent object: something that can copy its state
// from another object with Assign. Copying between unrelated classes fails
// with the assign error ("Cannot assign a X to a Y").
#pragma once

#include <string>

#include "platform/portable/object.h"

namespace tarn {

class TPersistent : public TObject {
 public:
  // Copies Source into this object. The base asks Source to copy itself into
  // this one, which fails unless a descendant knows how.
  virtual void Assign(const TPersistent* Source);

  // The class name used in the assign error.
  virtual std::string ClassName() const { return "TPersistent"; }

 protected:
  // Copies this object into Dest; the base fails with the assign error.
  virtual void AssignTo(TPersistent* Dest) const;

  // Throws EConvertError naming Source's class (or "nil") and this class.
  [[noreturn]] void AssignError(const TPersistent* Source) const;
};

}  // namespace tarn
