#pragma once
// The audit viewer: the rows of UC_AUDITORIA of one filter, newest first,
// with the text of the current row under the grid.
#include "core/base/DataHora.h"
#include "core/data/DataSetMemoria.h"

#include <QDialog>
#include <QPointer>

#include <memory>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class TQZ_DateEdit;
class TUc_auditoriaCTR;

class TfrmAuditoria : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAuditoria(QWidget* p_Dono = nullptr);
    ~TfrmAuditoria() override;

    // Registers the window under "TfrmAuditoria".
    static void Registra();
    // The one viewer while it exists, or nullptr.
    static TfrmAuditoria* Instancia();

    // Builds the viewer for a filter, ready to be shown.
    static TfrmAuditoria* Cria(int p_IDUser, int p_IDUSerSupervisor, const QString& p_Tabela,
                               const QString& p_ChaveTabela, const QString& p_Operacao,
                               const QString& p_NomeClasseFormulario, const QString& p_CaptionFormulario,
                               const QString& p_ConteudoPesquisa, TDateTime p_DataInicial, TDateTime p_DataFinal);

    TDataSetMemoria& CDSAuditoria() { return *m_CDS; }

    QGroupBox* GrpBxParametros;
    TQZ_DateEdit* DtEdtDataInicial;
    TQZ_DateEdit* DtEdtDataFinal;
    QComboBox* CmbBxUsuario;
    QComboBox* CmbBxOperacao;
    QLineEdit* EdtPesquisa;
    QPushButton* BtnConsultar;
    QPushButton* BtnGerarRelatorio;
    QTableView* GrdAuditoria;
    QPlainTextEdit* MmInformacao;

    std::unique_ptr<TUc_auditoriaCTR> gvo_Objeto;
    QString gv_SQLConsulta_Select;
    QString gv_SQLConsulta_From;
    QString gv_SQLConsulta_WhereFiltro;
    QString gv_SQLConsulta_Order;

    // Opens the query of the current parts; message 58 and the error again
    // when it fails.
    void AbreConsulta();
    // Rebuilds the filter from the parameter box and opens it again.
    void BtnConsultarClick();
    // "Gerar Relatório": the grid's rows in the audit report's preview window.
    void BtnGerarRelatorioClick();
    // The preview opened by the last BtnGerarRelatorioClick, while it is open.
    class TfrmRelAuditoria* Relatorio() const { return m_Relatorio; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void MostraInformacao();

    std::unique_ptr<TDataSetMemoria> m_CDS;
    QPointer<class TfrmRelAuditoria> m_Relatorio;
    bool m_Aberto = false;
    // The filter the caller gave, which the box's controls narrow.
    int m_IDUSerSupervisor = 0;
    QString m_Tabela, m_ChaveTabela, m_NomeClasseFormulario;
};
