#pragma once

class QCoreApplication;

// Loads Qt's own Hungarian texts (file dialogs, standard buttons, context menus) into the
// application; false when the translation files are not installed.
bool InstallQtHungarianTexts(QCoreApplication& application);
