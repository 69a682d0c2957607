#pragma once
// The logged user's own settings: the colour scheme of the buttons, the
// ribbon tab and the form shown at start, what happens when he opens a form
// already open, and whether his name searches are phonetic. Each "Gravar"
// replaces his five rows at once and closes the tab.
#include <QWidget>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TUCControls;

class TfrmConfigPessoal : public QWidget {
    Q_OBJECT
public:
    explicit TfrmConfigPessoal(QWidget* p_Pai = nullptr);
    static void Registra();
    static constexpr int NUMERO_FORMULARIO = 910;

    QLabel* LblTitulo;
    QComboBox* cmbBxCorBotoes;
    QComboBox* CmbBxAba;  // item data: the tab's index
    QCheckBox* ChkBxNaoUtilizarAbaInicial;
    QComboBox* CmbBxJanelas;  // item data: the action's form number
    QCheckBox* ChkBxNaoUtilizarJanelaInicial;
    QWidget* RdGrpAcaoFormulario;
    QRadioButton* RdBtnPerguntar;  // item 0
    QRadioButton* RdBtnAbrir;      // item 1
    QTabWidget* PgCntrlPreferencias;
    QCheckBox* ChckbxBuscaFonetica;
    QPushButton* BtBtnGravar;
    QAction* ActnVerPermissoes;
    TUCControls* UCControls;

    void FormCreate();
    void BtBtnGravarClick();
    void ChkBxNaoUtilizarAbaInicialClick();
    void ChkBxNaoUtilizarJanelaInicialClick();
    void CmbBxAbaPropertiesChange();
    void CmbBxJanelasPropertiesChange();
    void ActnVerPermissoesExecute();

    int ItemAcaoFormulario() const;

private:
    void LigaHandlers(bool p_Liga);
    QButtonGroup* m_Acoes;
};
