#pragma once
// The SIRC export: the clerk chooses the kind, the operation and the
// registration period, lists its entries and Livro E transcriptions, marks
// those to go, and sends one movement file of at most 255 records to SIRC
// under the "SIRC" lock; the records that went are stamped as sent.
#include "core/data/DataSetMemoria.h"

#include <QString>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableView;
class QTimer;
class TFrmProcessandoTarefas;
class TQZ_DateEdit;
class TSIRC_ZUZADADI;

class TFrmExportaSIRCRegistro : public QWidget {
    Q_OBJECT
public:
    explicit TFrmExportaSIRCRegistro(QWidget* p_Pai = nullptr);
    ~TFrmExportaSIRCRegistro() override;
    static void Registra();

    // The records one file may carry.
    static constexpr int LIMITE_REGISTROS = 255;

    void FormShow();
    void cxButtonProcessarClick();
    void BtBtnExportaXML_SIRCClick();
    // Mark-all ("SIM") or unmark-all ("Não") of a list (0 births, 1
    // marriages, 2 deaths, 3 to 5 their transcriptions).
    void MarcaTodos(int p_Lista, const QString& p_Valor);
    // Toggles the current row of a list.
    void InverteMarca(int p_Lista);
    // Back to browsing: no lists, no totals, sending disabled.
    void LimpaTela();

    // 0 births, 1 marriages, 2 deaths.
    int TipoRegistro() const;
    void DefineTipoRegistro(int p_Tipo);

    TQZ_DateEdit* QZ_DateEdit_Inicio = nullptr;
    TQZ_DateEdit* QZ_DateEdit_Final = nullptr;
    QGroupBox* RdGrpTipoRegistro = nullptr;
    QGroupBox* RdGrpOperacao = nullptr;
    QPushButton* cxButtonProcessar = nullptr;
    QPushButton* BtBtnExportaXML_SIRC = nullptr;
    QLabel* LblVersaoLayoutXML = nullptr;
    QLabel* LblSiteSIRC = nullptr;
    QWidget* PnlProgresso = nullptr;
    QLabel* LblProgresso = nullptr;
    QProgressBar* PgrBrProgresso = nullptr;
    QLineEdit* QZ_ValidadorNum_ToRegExport = nullptr;
    QTabWidget* PgCntrlPrincipal = nullptr;
    std::array<QTableView*, 6> Grades{};
    std::array<QLineEdit*, 6> Totais{};
    std::array<QPushButton*, 6> BotoesMarcar{};
    std::array<QPushButton*, 6> BotoesDesmarcar{};

    TSIRC_ZUZADADI* gvo_RegistroCivil = nullptr;
    QString gv_CPFUsuarioSIRC;
    QString gv_SenhaUsuarioSIRC;
    int TotalExportar() const { return gv_TotalExportar; }
    TDataSetMemoria* Lista(int p_Lista) const;
    // The progress form of the run under way, or nullptr.
    TFrmProcessandoTarefas* Processamento() const { return m_Processamento.get(); }

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* p_Objeto, QEvent* p_Evento) override;

private:
    // A record of the run: its list, its key and the annotations listed
    // behind it.
    struct TEnviado {
        int lista = 0;
        int chave = 0;
        QString nome;
        std::vector<int> averbacoes;
    };

    void TipoRegistroMudou();
    void CarregaListas();
    void CarregaLista(int p_Lista, const QDate& p_Inicio, const QDate& p_Fim, const QString& p_Operacao);
    int LinhasRegistro(int p_Lista) const;
    bool PedeCredenciais();
    void Envia();
    std::vector<TEnviado> Seleciona(QStringList& p_JaEnviados);
    int Constroi(const std::vector<TEnviado>& p_Selecionados, std::vector<TEnviado>& p_Construidos,
                 QStringList& p_Recusas);
    QString MatriculaDaLinha(int p_Lista, const TDataSetMemoria& p_DataSet) const;
    void MarcaEnviadosSIRC(const std::vector<TEnviado>& p_Enviados);
    void MoveArquivosSIRCProcessados();
    static QString Formata(int p_Valor);
    static int LeNumero(const QLineEdit* p_Edit);

    QButtonGroup* m_Tipos = nullptr;
    QButtonGroup* m_Operacoes = nullptr;
    std::unique_ptr<TFrmProcessandoTarefas> m_Processamento;
    int gv_TotalExportar = 0;
    bool m_Mostrado = false;
};
