#pragma once

class QWidget;

namespace tavolin {

class TTavoParamFile;
class TTavoVersionInfo;

/// Shows the versions, the copyright and the customer, and offers the list of installed tax years.
void ShowAboutBox(QWidget* parent, const TTavoParamFile& parameters, const TTavoVersionInfo& versions);

}  // namespace tavolin
