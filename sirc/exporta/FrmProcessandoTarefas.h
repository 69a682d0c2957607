#pragma once
// The steps of a SIRC run as a check list under a caption, with the button
// that gives up the call to the service under way. Shown without blocking
// the window, which keeps answering while the run waits for the service.
#include "core/system/RequisicaoHttp.h"
#include "sirc/envio/SIRC_ZuzAdadi.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

class TFrmProcessandoTarefas : public QDialog, public IProcessamentoSIRC {
    Q_OBJECT
public:
    explicit TFrmProcessandoTarefas(QWidget* p_Pai = nullptr);
    static void Registra();

    QLabel* JvCptnPnl = nullptr;
    QListWidget* ChkLstBx = nullptr;
    QPushButton* BtnCancelar = nullptr;

    void AdicionaLinha(const QString& p_Texto) override;
    void MarcaUltimaLinha() override;
    void Repinta() override;
    TCancelamentoHttp* Cancelamento() override { return &m_Cancelamento; }

    // The lines as shown, "[x] " before a ticked one and "[ ] " before the others.
    QStringList Linhas() const;
    // The sending line was reached: a call made from here on may have sent the file.
    bool Enviando() const { return m_Enviando; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    TCancelamentoHttp m_Cancelamento;
    bool m_Enviando = false;
};
