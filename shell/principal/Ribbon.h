#pragma once
// The main window's ribbon: a caption, the application menu, the help
// button and one page per theme, each page a row of groups whose buttons
// show the window's actions.
#include <QWidget>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QTabWidget;
class QToolButton;
struct TDefinicaoPagina;

class TRibbon : public QWidget {
    Q_OBJECT
public:
    explicit TRibbon(QWidget* p_Pai = nullptr);
    // Builds the pages; each action is found among p_Acoes by objectName.
    void MontaPaginas(const QList<TDefinicaoPagina>& p_Paginas, const QList<QAction*>& p_Acoes);
    void DefineLegenda(const QString& p_Legenda);
    QString Legenda() const;
    int NumeroPaginas() const;
    int PaginaAtiva() const;
    void SelecionaPagina(int p_Indice);
    QGroupBox* Grupo(const QString& p_Nome) const;
    QMenu* MenuAplicacao() const { return m_MenuAplicacao; }
    QToolButton* BotaoAjuda() const { return m_BotaoAjuda; }

signals:
    void AjudaClicada();

private:
    QLabel* m_Legenda;
    QToolButton* m_BotaoAplicacao;
    QMenu* m_MenuAplicacao;
    QToolButton* m_BotaoAjuda;
    QTabWidget* m_Paginas;
};
