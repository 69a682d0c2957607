#pragma once
// The quarterly IBGE export: the clerk picks a quarter and a year, and the
// office's births, marriages, deaths and stillbirths registered in it become
// CARTINF.ZIP in the folder IBGE beside the program. Nothing is written to
// the database.
#include "core/base/DataHora.h"
#include "core/data/DataSetMemoria.h"

#include <QWidget>

#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class TIBGE;
class TQZ_ComboSelecao;
class TQZ_Label;
class TfrmProcessando;

class TFrmExportaIBGE : public QWidget {
    Q_OBJECT
public:
    explicit TFrmExportaIBGE(QWidget* p_Pai = nullptr);
    ~TFrmExportaIBGE() override;
    static void Registra();

    // The quarter and year the form proposes on the day given: the last
    // complete quarter (item index 0 to 3).
    static void TrimestreProposto(const QDate& p_Hoje, int& p_Indice, int& p_Ano);
    // The first and last day of the quarter of item index 0 to 3.
    static void DatasTrimestre(int p_Indice, int p_Ano, QDate& p_Inicio, QDate& p_Fim);
    // The select of births (0), marriages (1), deaths (2) or stillbirths (3)
    // registered by the office's locality from p_Inicio to p_Fim.
    static QString SqlConsulta(int p_Tipo, const QDate& p_Inicio, const QDate& p_Fim);

    void FormShow();
    void BtBtnExportaIBGEClick();
    void LblSiteIBGEClick();

    QLabel* LblTitulo = nullptr;
    QGroupBox* GrpBxInformacoes = nullptr;
    QLabel* LblLayout = nullptr;
    QLabel* LblNavegador = nullptr;
    QGroupBox* PnlParametros = nullptr;
    TQZ_ComboSelecao* QZ_ComboSelecao_Trimestre = nullptr;
    TQZ_Label* LblAno = nullptr;
    QSpinBox* SpnEdtAno = nullptr;
    QPushButton* BtBtnExportaIBGE = nullptr;
    QLabel* LblSiteIBGE = nullptr;

    TDataSetMemoria& CDSCartinF01() { return *m_CDS[0]; }
    TDataSetMemoria& CDSCartinF02() { return *m_CDS[1]; }
    TDataSetMemoria& CDSCartinF03() { return *m_CDS[2]; }
    TDataSetMemoria& CDSCartinF04() { return *m_CDS[3]; }

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* p_Objeto, QEvent* p_Evento) override;

private:
    // The office parameters the line header needs that are empty, by name.
    static QStringList ParametrosFaltando();
    void ConsultaRegistros(const QDate& p_Inicio, const QDate& p_Fim);
    void ExportaNascimentos();
    void ExportaCasamentos();
    void ExportaObitos();
    void ExportaNatimortos();
    void Executa(int p_Indice, int p_Ano);

    std::unique_ptr<TDataSetMemoria> m_CDS[4];
    std::unique_ptr<TIBGE> gvo_IBGE;
    std::unique_ptr<TfrmProcessando> gvo_FormProcessando;
    bool m_Mostrado = false;
};
