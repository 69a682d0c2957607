#pragma once
// The search window: the caller describes the search (titles, SELECT parts
// or a stored procedure, column formats) in the three holders, shows the
// window modally and, when Tag is 1, reads the captured row from
// CDSConsulta before freeing the window.
#include "core/data/DataSetMemoria.h"

#include <QDialog>
#include <QStringList>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTimer;
class QToolButton;
class TModeloGrid;
class TMultiStrHolder;

class TFrmConsulta : public QDialog {
    Q_OBJECT
public:
    explicit TFrmConsulta(QWidget* p_Dono = nullptr);
    ~TFrmConsulta() override;

    // Registers the window under "TFrmConsulta".
    static void Registra();

    TDataSetMemoria& CDSConsulta() { return *m_CDSConsulta; }

    QTableView* JvDBGrdConsulta;
    QLabel* LblRegistros;
    QLabel* LblCampo;
    QComboBox* CmbBxCampoPesquisa;
    QLabel* LblPesquisarPor;
    QLineEdit* LbldEdtPesquisarPor;
    QToolButton* SpdBtnLocalizar;
    QCheckBox* ChkBxQualquerCampo;
    QPushButton* SpdBtnCapturar;
    QTimer* TimerFecha;
    TMultiStrHolder* JvMultiStrHolderConsulta;
    TMultiStrHolder* JvMultiStrHolderPropriedadeCampos;
    TMultiStrHolder* JvMultiStringHolderProcedure;

    bool gv_bCapturarRegistro = false;
    bool gv_ExecutandoProcedureComParametro = false;
    int gv_TotalCamposConsulta = -1;
    QString gv_sConsCampoPesquisa;
    QString gv_sConsSQLConsulta_Select;
    QString gv_sConsSQLConsulta_Select_PK;
    QString gv_sConsSQLConsulta_From;
    QString gv_sConsSQLConsulta_WhereFixo;
    QString gv_sConsSQLConsulta_WhereFiltro;
    QString gv_sConsSQLConsulta_WhereVazio;
    QString gv_sConsSQLConsulta_Order;
    QString gv_sConsSQLConsulta_Nome_a_Pesquisar;
    QString gv_sConsSQLConsulta_FromSPComParametro;
    QString gv_sConsSQLConsulta_FromSPComParametroVazio;
    // A search by this one column alone reads FROM_PESQUISA in the order
    // ORDER_BY_PESQUISA (the keys COLUNA_PESQUISA, FROM_PESQUISA and
    // ORDER_BY_PESQUISA of "SQL SELECT"): a statement its index serves.
    QString gv_sConsColunaPesquisaPropria;
    QString gv_sConsSQLConsulta_FromPesquisa;
    QString gv_sConsSQLConsulta_OrderPesquisa;
    QStringList gv_ListaGeralCampos;
    QStringList gv_ListaCamposString;
    QStringList gv_sConsTituloCampos;

    // The search condition of the last search (table mode) and the text of
    // the last command opened.
    const QString& CondicaoPesquisa() const { return m_CondicaoPesquisa; }
    QString ComandoAtual() const { return m_CDSConsulta->TextoComando(); }

    void SpdBtnLocalizarClick();
    void SpdBtnCapturarClick();
    void CmbBxCampoPesquisaExit();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void LeDefinicao();
    void PrimeiraAtivacao();
    // Opens the list: empty, or as a search with the current conditions.
    bool AbreLista(bool p_Pesquisa);
    void ConfiguraCampos();
    QString ComandoLista(bool p_Pesquisa) const;
    void SincronizaCursor();

    std::unique_ptr<TDataSetMemoria> m_CDSConsulta;
    TModeloGrid* m_Modelo = nullptr;
    bool gv_ActivateExecutado = false;
    bool m_DefinicaoLida = false;
    bool m_ColunasCriadas = false;
    QString m_CondicaoPesquisa;
    QString m_CondicaoQualquerCampo;
    // The column the search condition in force is on alone ("" for none).
    QString m_ColunaPesquisada;
};
