#pragma once
// Who holds the rights on the guarded controls of one form, and, for a
// supervisor of users, the removal of one of them.
#include "core/data/DataSetMemoria.h"

#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class TUC_PermissoesexCTR;

class TfrmConsultaPermissoes : public QDialog {
    Q_OBJECT
public:
    explicit TfrmConsultaPermissoes(QWidget* p_Dono = nullptr);
    ~TfrmConsultaPermissoes() override;

    static void Registra();
    static TfrmConsultaPermissoes* Instancia();
    // Builds the viewer of a form's rights, ready to be shown.
    static TfrmConsultaPermissoes* Cria(const QString& p_NomeClasseFormulario, const QString& p_CaptionFormulario,
                                        const QString& p_Sistema_Modulo);

    TDataSetMemoria& CDSPermissoes() { return *m_CDS; }

    QLabel* LblTitulo;
    QLabel* LblUsuario;
    QLineEdit* EdtUsuario;
    QPushButton* BtnLocalizar;
    QTableView* GrdPermissoes;
    QPushButton* BtnExcluirPermissao;

    std::unique_ptr<TUC_PermissoesexCTR> gvo_Objeto;
    QString gv_SQLConsulta_Select;
    QString gv_SQLConsulta_From;
    QString gv_SQLConsulta_WhereFiltro;
    QString gv_SQLConsulta_Order;
    QString gv_AppModulo;

    void AbreConsulta();
    void BtnLocalizarClick();
    void BtnExcluirPermissaoClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    std::unique_ptr<TDataSetMemoria> m_CDS;
    bool m_Aberto = false;
};
