#pragma once
// The rights editor: the actions of the main window by category and the
// form controls of the catalogue by group, ticked for one user or profile.
// Rights held through the user's profile show apart and are never written.
#include <QDialog>
#include <QList>

class QAction;
class QLabel;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TDataSetMemoria;
class TUserControl;

class TUserPermis : public QDialog {
    Q_OBJECT
public:
    // What a node holds, by item data role.
    enum TPapel { PapelSelecionado = Qt::UserRole + 1, PapelNome, PapelFormulario, PapelGrupo };

    explicit TUserPermis(QWidget* p_Dono = nullptr);

    // Set by the opener before the window shows.
    TUserControl* FUserControl = nullptr;
    int FTempIdUser = 0;
    bool FUtilizaGED = false;
    QString LoginEditado;  // the edited login or profile name
    // The main window's actions (those with Tag above 0 are offered).
    QList<QAction*> Acoes;
    // The edited id's rows and those of its profile: fields ObjName and, for
    // the extended ones, FormName. Not owned; the profile's may be absent.
    TDataSetMemoria* DSPermiss = nullptr;
    TDataSetMemoria* DSPermissEX = nullptr;
    TDataSetMemoria* DSPerfil = nullptr;
    TDataSetMemoria* DSPerfilEX = nullptr;

    QLabel* LbDescricao;
    QLabel* lbUser;
    QTabWidget* PageControl;
    QWidget* PageMenu;
    QWidget* PageAction;
    QWidget* PageControls;
    QTreeWidget* TreeAction;
    QTreeWidget* TreeControls;
    QPushButton* BtLibera;
    QPushButton* BtLiberaParcial;
    QPushButton* BtBloqueia;
    QPushButton* BtGrava;
    QPushButton* BtCancel;

    // Builds and marks the trees (the first show does it).
    void MontaArvores();
    // A click on a node, as the clerk toggles it.
    void AlternaNo(QTreeWidgetItem* p_No);
    // "&Liberar tudo", "Liberar parcial", "&Bloquear tudo" on the visible page.
    void Libera(bool p_Parcial);
    void Bloqueia();
    // The controls of a form count only when the action that opens it is granted.
    void AtualizaControlesPelasAcoes();
    // "&Gravar": writes the rights in one transaction, then closes.
    bool Grava();

    static int Selecionado(const QTreeWidgetItem* p_No);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void DefineSelecionado(QTreeWidgetItem* p_No, int p_Valor);
    bool Protegido(const QTreeWidgetItem* p_No) const;
    QList<QTreeWidgetItem*> Folhas(QTreeWidget* p_Arvore) const;
    bool m_Montado = false;
};
