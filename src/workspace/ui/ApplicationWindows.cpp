#include "workspace/ui/ApplicationWindows.h"

#include "bulk/ui/TForm5.h"
#include "core/ui/TForm12.h"
#include "core/ui/TForm14.h"
#include "core/ui/TForm3.h"
#include "core/ui/TForm4.h"
#include "core/ui/TOKRightDlg.h"
#include "core/ui/TWebModule2.h"
#include "download/ui/TForm10.h"
#include "download/ui/TForm16.h"
#include "editor/ui/TCustForm.h"
#include "editor/ui/TForm7.h"
#include "editor/ui/TForm8.h"
#include "fees/ui/TForm9.h"
#include "preview/ui/TForm11.h"
#include "refdata/ui/TForm13.h"
#include "service/ui/TPasswordDlg.h"
#include "upload/ui/TForm2.h"
#include "upload/ui/TForm6.h"
#include "workspace/ui/TDualListDlg.h"
#include "workspace/ui/TForm1.h"

ApplicationWindows ApplicationWindows::Create(bq::AppState& state)
{
    ApplicationWindows w;
    w.Form1 = new TForm1(state);
    w.WebModule2 = new TWebModule2(w.Form1);
    w.PasswordDlg = new TPasswordDlg(w.Form1);
    w.CustForm = new TCustForm(w.Form1);
    w.Form2 = new TForm2(w.Form1);
    w.Form3 = new TForm3(w.Form1);
    w.Form4 = new TForm4(w.Form1);
    w.DualListDlg = new TDualListDlg(w.Form1);
    w.Form5 = new TForm5(w.Form1);
    w.Form6 = new TForm6(w.Form1);
    w.Form7 = new TForm7(w.Form1);
    w.Form8 = new TForm8(w.Form1);
    w.OKRightDlg = new TOKRightDlg(w.Form1);
    w.Form9 = new TForm9(w.Form1);
    w.Form10 = new TForm10(w.Form1);
    w.Form11 = new TForm11(w.Form1);
    w.Form12 = new TForm12(w.Form1);
    w.Form13 = new TForm13(w.Form1);
    w.Form14 = new TForm14(w.Form1);
    w.Form16 = new TForm16(w.Form1);
    return w;
}
