#pragma once
// Forms opened as tabs of the main window: the rules that decide whether a
// form may open (one or several instances, exclusive forms, reports beside
// them, the instance limit, the question whether to go to the open one), the
// opening of a tab, the closing of a tab and a form opened as a window of
// its own. Page i of the page list belongs to tab i of the tab bar.
#include <QPointer>
#include <QStackedWidget>
#include <QString>
#include <QTabBar>
#include <QWidget>

class QAction;
class TListaImagens;

// One page of the page list; it owns the form it shows.
class TPaginaFormulario : public QWidget {
    Q_OBJECT
public:
    explicit TPaginaFormulario(QWidget* p_Dono = nullptr);
    QWidget* Formulario() const { return m_Formulario; }
    void DefineFormulario(QWidget* p_Formulario);

private:
    QPointer<QWidget> m_Formulario;
};

// What the window routines read of the main window.
class IJanelaPrincipalAbas {
public:
    virtual ~IJanelaPrincipalAbas() = default;
    virtual QStackedWidget* ListaPaginas() const = 0;
    virtual QList<QAction*> AcoesFormularios() const = 0;
    virtual QString TituloJanela() const = 0;
    virtual TListaImagens* Imagens32() const = 0;
};
void DefineJanelaPrincipalAbas(IJanelaPrincipalAbas* p_Janela);
IJanelaPrincipalAbas* JanelaPrincipalAbas();

// The form shown by a page (nullptr for a page of another kind).
QWidget* FormularioDaPagina(QWidget* p_Pagina);

// "Caption  [ 111 ]       ", or the caption alone for a number not positive.
QString LegendaAba(const QString& p_Titulo, int p_NumeroFormulario);
extern const QString DICA_ABA;

bool VerificaAberturaFormulario(const QString& p_Classe, int p_NumeroFormulario, QStackedWidget* p_ListaPaginas,
                                bool p_Exclusivo, const QString& p_AcaoNovoFormulario, int p_MaximoFormularios,
                                bool p_ExibeMsgLimite);

// Kind "TForm" creates the form by class name; "BPL" creates nothing.
void AbreFormularioAba(QWidget* p_Dono, QStackedWidget* p_ListaPaginas, QTabBar* p_BarraAbas, const QString& p_Tipo,
                       int p_IndiceImagem, int p_NumeroFormulario, int p_MaximoFormularios,
                       const QString& p_AcaoNovoFormulario, const QString& p_Classe, bool p_Exclusivo,
                       bool p_ExibeMsgLimite);

// Closes the tab of p_Pagina (asking its form first when p_FecharForm);
// p_ItemAba is the tab freed when the form is not closed here (-1: none).
bool FechaFormularioAba(QStackedWidget* p_ListaPaginas, QWidget* p_Pagina, QTabBar* p_BarraAbas, bool p_FecharForm,
                        int p_ItemAba, bool p_Pular);

// The form as a window of its own, or nullptr; the caller frees it.
QWidget* CriaFormularioJanela(const QString& p_Classe, int p_IndiceImagem, int p_NumeroFormulario, bool p_Modal,
                              bool p_VerificaDireitos, bool p_Exclusivo);
