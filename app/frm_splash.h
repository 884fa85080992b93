// The start-up splash: title and version; a click on its frame opens the console.
#pragma once

#include "controls/form_builder.h"

#include <QWidget>
#include <memory>

class Frame;
class Label;
class ModalMessageBox;
class Picture;
class frmKumite;

class frmSplash : public QWidget {
    Q_OBJECT
public:
    frmSplash();
    ~frmSplash() override;

    static FormLayout layout();

    void Form_Load();
    void Frame1_Click();

    // The console, once the splash has handed over to it.
    frmKumite* console() const { return console_.get(); }

    Frame* Frame1 = nullptr;
    Picture* imgLogo = nullptr;
    Label* lblCompanyProduct = nullptr;
    Label* lblProductName = nullptr;
    Label* lblPlatform = nullptr;
    Label* lblVersion = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    FormControls form_;
    std::unique_ptr<ModalMessageBox> messages_;
    std::unique_ptr<frmKumite> console_;
};
