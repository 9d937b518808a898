#include "print/print_data.h"

#include "script/objects/menu.h"

namespace tavolin {

void TPrintData::RunProcedure() const {
    if (MenuItem && MenuItem->Procedure()) MenuItem->Procedure()->Run();
}

}  // namespace tavolin
