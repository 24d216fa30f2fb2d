/*
 * Builds the main window first, because the other three take it at construction, and publishes
 * each through a global pointer. The destructor clears those pointers before releasing the three
 * dialogs; form1_ goes last, with the members.
 */
#include "mainwindow/forms.h"

#include "dialogs/tform3.h"
#include "dialogs/tform4.h"
#include "highscores/tform2.h"
#include "mainwindow/tform1.h"

namespace pelkor {

TForm1* Form1 = nullptr;
TForm2* Form2 = nullptr;
TForm3* Form3 = nullptr;
TForm4* Form4 = nullptr;

Forms::Forms(RandomSource* random)
    : form1_(std::make_unique<TForm1>(random)),
      form2_(std::make_unique<TForm2>(form1_.get())),
      form3_(std::make_unique<TForm3>(form1_.get())),
      form4_(std::make_unique<TForm4>(form1_.get())) {
    Form1 = form1_.get();
    Form2 = form2_.get();
    Form3 = form3_.get();
    Form4 = form4_.get();
}

Forms::~Forms() {
    Form4 = nullptr;
    Form3 = nullptr;
    Form2 = nullptr;
    Form1 = nullptr;
    // The dialogs go before the main window, their parent.
    form4_.reset();
    form3_.reset();
    form2_.reset();
}

}  // namespace pelkor
