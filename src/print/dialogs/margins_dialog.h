#pragma once

class QWidget;

namespace tavolin {

class TPrintOptions;
struct PageGeometry;

/// Lets the user edit the four margins of the options, within what the page allows. They change only on OK.
void EditMargins(QWidget* parent, TPrintOptions& options, const PageGeometry& page);

}  // namespace tavolin
