#pragma once
// The electoral court's INFODIP export: the deaths registered in a period
// of persons aged 16 years or more, written by the death entry's own
// writer into INFODIP/A_TRANSMITIR beside the program.
#include "core/base/DataHora.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QPushButton;
class TQZ_DateEdit;

class TFrmExportaTRE_INFODIP : public QWidget {
    Q_OBJECT
public:
    explicit TFrmExportaTRE_INFODIP(QWidget* p_Pai = nullptr);
    static void Registra();

    // The deaths of the office's locality registered from p_Inicio to
    // p_Final, still active, whose age is given in years, by name.
    static QString SqlSelecao(TDateTime p_Inicio, TDateTime p_Final);

    void FormShow();
    void BtBtnExportaTRE_INFODIPClick();

    QLabel* LblTitulo = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* JvCaptionPanelParametros = nullptr;
    QGroupBox* cxGroupBox1 = nullptr;
    TQZ_DateEdit* QZ_DateEdit_Inicio = nullptr;
    QLabel* LblA = nullptr;
    TQZ_DateEdit* QZ_DateEdit_Final = nullptr;
    QPushButton* BtBtnExportaTRE_INFODIP = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Gera();
    bool m_Mostrado = false;
};
