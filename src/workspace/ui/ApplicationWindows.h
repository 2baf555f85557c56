#pragma once

#include <memory>

class QObject;
class QWidget;
class TCustForm;
class TDualListDlg;
class TForm1;
class TForm10;
class TForm11;
class TForm12;
class TForm13;
class TForm16;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class TForm8;
class TForm9;
class TOKRightDlg;
class TPasswordDlg;
class TWebModule2;

namespace bq {
class AppState;
}

// Every window of the program, created once in the fixed order and kept for the whole run.
struct ApplicationWindows {
    TForm1* Form1 = nullptr;
    TWebModule2* WebModule2 = nullptr;
    TPasswordDlg* PasswordDlg = nullptr;
    TCustForm* CustForm = nullptr;
    TForm2* Form2 = nullptr;
    TForm3* Form3 = nullptr;
    TForm4* Form4 = nullptr;
    TDualListDlg* DualListDlg = nullptr;
    TForm5* Form5 = nullptr;
    TForm6* Form6 = nullptr;
    TForm7* Form7 = nullptr;
    TForm8* Form8 = nullptr;
    TOKRightDlg* OKRightDlg = nullptr;
    TForm9* Form9 = nullptr;
    TForm10* Form10 = nullptr;
    TForm11* Form11 = nullptr;
    TForm12* Form12 = nullptr;
    TForm13* Form13 = nullptr;
    QWidget* Form14 = nullptr;
    TForm16* Form16 = nullptr;

    // Creates the main window first and the other windows as its children, in order.
    static ApplicationWindows Create(bq::AppState& state);
};
