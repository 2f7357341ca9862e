// The explanation window: a modal <dialog> built from its description for
// each opening, its label filled in when it is shown, closed by «Закрыть».
#pragma once

namespace trisym::web {

class TForm2 {
public:
    TForm2();
    ~TForm2();
    TForm2(const TForm2&) = delete;
    TForm2& operator=(const TForm2&) = delete;

    // Shows it modal; the main form takes no input until it is closed.
    void ShowModal();

    void FormActivate();
    void Panel2Click();

    [[nodiscard]] bool Closed() const { return closed_; }

private:
    bool closed_ = false;
};

}  // namespace trisym::web
