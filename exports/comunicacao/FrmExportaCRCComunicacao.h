#pragma once
// The CRC communications export: the clerk gives a period of registration,
// loads the civil marriages, religious marriages (with conversions of stable
// union) and deaths whose parties hold an entry at another office, marks
// which to send and writes the communications file. The marks live in the
// loaded rows only; nothing is written to the database.
#include "core/base/DataHora.h"
#include "core/data/DataSetMemoria.h"

#include <QWidget>

#include <memory>

class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;
class TCRC_COMUNICACAO;
class TQZ_DateEdit;
class TQZ_ValidadorNum;

class TFrmExportaCRCComunicacao : public QWidget {
    Q_OBJECT
public:
    explicit TFrmExportaCRCComunicacao(QWidget* p_Pai = nullptr);
    ~TFrmExportaCRCComunicacao() override;
    static void Registra();

    // The calls of the three procedures for the period.
    static QString SqlCasamCivil(TDateTime p_Inicio, TDateTime p_Final);
    static QString SqlCasamRel(TDateTime p_Inicio, TDateTime p_Final);
    static QString SqlObito(TDateTime p_Inicio, TDateTime p_Final);
    // The current death row: which entry of the receiving office the
    // annotated book's letter names, and the three number columns.
    static void AjustaLinhaObito(TDataSetMemoria& p_Obito);
    // "#,##" (zero writes nothing) or "#,##0", "." between thousands.
    static QString FormataTotal(int p_Valor, bool p_ZeroVazio);

    void FormShow();
    void cxButtonProcessarClick();
    void BtBtnExportaTXTClick();
    void Limpa();

    QLabel* LblTitulo = nullptr;
    QLabel* LblPeriodo = nullptr;
    TQZ_DateEdit* QZ_DateEdit_Inicio = nullptr;
    QLabel* LblA = nullptr;
    TQZ_DateEdit* QZ_DateEdit_Final = nullptr;
    QPushButton* cxButtonProcessar = nullptr;
    QTabWidget* PgCntrlPrincipal = nullptr;
    QTableView* cxGridDBTableViewObito = nullptr;
    QTableView* cxGridDBTableViewCasaCivil = nullptr;
    QTableView* cxGridDBTableViewCasaReligioso = nullptr;
    QPushButton* BtnMarcarTodosObito = nullptr;
    QPushButton* BtnMarcarTodosCasaCivil = nullptr;
    QPushButton* cxButtonSelecCasamento = nullptr;
    QPushButton* BtnDesmarcarObito = nullptr;
    QPushButton* BtnDesmarcarCasaCivil = nullptr;
    QPushButton* BtnDesmarcarCasaRel = nullptr;
    TQZ_ValidadorNum* QZ_ValidadorNum_TotalRegObito = nullptr;
    TQZ_ValidadorNum* QZ_ValidadorNum_TotRegCasamentoCivil = nullptr;
    TQZ_ValidadorNum* QZ_ValidadorNum_TotRegCasamentoReligioso = nullptr;
    TQZ_ValidadorNum* QZ_ValidadorNum_ToRegExport = nullptr;
    QLabel* LblVersaoLayoutXML = nullptr;
    QLabel* LblAtencao = nullptr;
    QPushButton* BtBtnExportaTXT = nullptr;

    TDataSetMemoria& CDSCasamCivil() { return m_CDSCasamCivil; }
    TDataSetMemoria& CDSCasamRel() { return m_CDSCasamRel; }
    TDataSetMemoria& CDSObito() { return m_CDSObito; }

    bool gv_TemInformacao = false;
    int gv_TotalExportar = 0;
    bool gv_IncluiuLog = false;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* p_Objeto, QEvent* p_Evento) override;

private:
    // One tab: its rows, grid and total.
    struct TAba {
        TDataSetMemoria* dataSet;
        QTableView* grid;
        TQZ_ValidadorNum* total;
    };
    QWidget* CriaAba(const QString& p_Nome, QTableView*& p_Grid, QPushButton*& p_Marcar, QPushButton*& p_Desmarcar,
                     TQZ_ValidadorNum*& p_Total, const QString& p_Legenda, const QString& p_Tipo);
    TAba AbaDoGrid(const QObject* p_Grid);
    void AlternaLinha(const TAba& p_Aba, int p_Linha);
    void MarcaTodos(const TAba& p_Aba, const QString& p_Valor);
    bool Carrega(TDataSetMemoria& p_DataSet, int p_Provedor, const QString& p_Sql);
    void GeraRegistros(QString& p_Log);

    TDataSetMemoria m_CDSCasamCivil;
    TDataSetMemoria m_CDSCasamRel;
    TDataSetMemoria m_CDSObito;
    TCRC_COMUNICACAO* gvo_ComunicacaoCRC = nullptr;
    bool m_Mostrado = false;
};
