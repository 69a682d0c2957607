#pragma once
// The fields of the keying-in forms and the Livro E register form, made the
// one way they all make them: each named as the form's design names it,
// captioned, and a free text limited to its column in the entry's mapping.
#include "shell/controls/Obrigatorio.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/validadores/QZ_ValidadorDoc.h"

#include <QString>
#include <QStringList>

#include <initializer_list>

class QButtonGroup;
class QGridLayout;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;
class TModel;
class TPnlPesquisa;
class TPnlValidadorRG;
class TQZ_CheckBox;
class TQZ_ComboSelecao;
class TQZ_DateEdit;
class TQZ_HoraEdit;
class TQZ_MaskEdit;
class TQZ_ValidadorNum;

class TCamposAcervo {
public:
    // p_Modelo: the entry whose mapping gives the columns' sizes.
    TCamposAcervo(QWidget* p_Pai, const TModel& p_Modelo)
        : m_Pai(p_Pai)
        , m_Modelo(p_Modelo)
    {
    }
    // The parent of the fields made from now on.
    void DefinePai(QWidget* p_Pai) { m_Pai = p_Pai; }

    // Free text: the column's size when p_Coluna is given, else p_Tamanho.
    TQZ_TextEdit* Texto(const char* p_Nome, const char* p_Legenda, const char* p_Coluna, TCharCase p_Caixa = ecNormal,
                        int p_Tamanho = 0);
    // Upper-case names of letters only.
    TQZ_TextEdit* Nome(const char* p_Nome, const char* p_Legenda, const char* p_Coluna);
    // A whole number of at most p_Digitos digits, never negative.
    TQZ_ValidadorNum* Numero(const char* p_Nome, const char* p_Legenda, int p_Digitos);
    TQZ_DateEdit* Data(const char* p_Nome, const char* p_Legenda);
    // Hour and minute, mask "!99:99;1; ": "  :  " when empty.
    TQZ_MaskEdit* Hora(const char* p_Nome, const char* p_Legenda);
    // The same hour as a time edit, whose HoraValida checks it before a save.
    TQZ_HoraEdit* HoraValidada(const char* p_Nome, const char* p_Legenda);
    TQZ_MaskEdit* Mascara(const char* p_Nome, const char* p_Legenda, const char* p_Mascara);
    TQZ_ValidadorDoc* Documento(const char* p_Nome, const char* p_Legenda, TMode p_Modo);
    // "code | text" items, wide enough for the longest.
    TQZ_ComboSelecao* Combo(const char* p_Nome, const char* p_Legenda, const QStringList& p_Itens);
    // A look-up of the catalogue's kind p_Tipo.
    TPnlPesquisa* Pesquisa(const char* p_Nome, const char* p_Legenda, int p_Tipo, TObrigatorio p_Obrigatorio = Nao);
    TQZ_CheckBox* Marca(const char* p_Nome, const char* p_Legenda);
    // Enter and Tab leave it; they never break a line.
    QPlainTextEdit* Memo(const char* p_Nome);
    TPnlValidadorRG* RG(const char* p_Nome, int p_Tamanho);
    QPushButton* Botao(const char* p_Nome, const char* p_Texto);

    // A page of a tab set, painted in the pages' own colour.
    static QWidget* Pagina(QTabWidget* p_Abas, const char* p_Nome, const char* p_Titulo);
    // A grid of p_Colunas equal columns over the widget.
    static QGridLayout* Grade(QWidget* p_Widget, int p_Colunas);
    // "code | text" items from UTF-8 texts.
    static QStringList Itens(std::initializer_list<const char*> p_Itens);
    // The combo's items, and its width the longest's.
    static void DefineItens(TQZ_ComboSelecao& p_Combo, const QStringList& p_Itens);
    // The Livro E entry types that p_Select reads (code, description), after
    // "-1 | <Selecione>".
    static void DefineTiposRegistro(TQZ_ComboSelecao& p_Combo, const QString& p_Select);

private:
    QWidget* m_Pai;
    const TModel& m_Modelo;
};

// The choice of a Livro E entry's kind that the register and keying-in forms
// of the Livro E share: the four kinds as radio buttons in a row, ids 0 to 3
// in the order of their codes "E", "N", "C", "O", and "Selecionar".
struct TEscolhaTipoLivroE {
    QWidget* cxRadioGroupTipo = nullptr;
    QButtonGroup* GrupoTipo = nullptr;
    QRadioButton* RdBtnLivroE = nullptr;
    QRadioButton* RdBtnNascimento = nullptr;
    QRadioButton* RdBtnCasamento = nullptr;
    QRadioButton* RdBtnObito = nullptr;
    QPushButton* cxButtonSelecionar = nullptr;

    // The radios' row and the button side by side over p_Caixa.
    void MontaEscolhaTipo(QWidget* p_Caixa, const TModel& p_Modelo);
    // The id of the kind chosen; 0 (Livro E) when none is.
    int IndiceEscolhido() const;
    // The kind's code: "E", "N", "C" or "O".
    QString TipoEscolhido() const;
};
