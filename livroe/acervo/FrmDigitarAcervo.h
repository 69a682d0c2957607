#pragma once
// The window the three keying-in forms of old entries (birth, death,
// marriage) share: a header with the title and "Gravar" and "Cancelar", the
// "Índice" panel with "Validar", and below them the kind's own panels in a
// scroll box. A plain window, never a register form: each save inserts one
// new entry and the form is back at an empty one; nothing stored is ever
// opened, changed or deleted here.
#include "shell/cadastro/FrmCadastro.h"

#include <QString>
#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class QTabWidget;
class TBotaoNavegacao;
class TModel;
class TPnlPesquisa;
class TQZ_ComboSelecao;
class TQZ_DateEdit;
class TQZ_ValidadorNum;

class TFrmDigitarAcervo : public QWidget {
    Q_OBJECT
public:
    ~TFrmDigitarAcervo() override;

    // 1 while the clerk types; 0 only while "Cancelar" clears the form.
    TOperacao go_Operacao = opInclusao;

    QWidget* PnlCabecalho;
    QLabel* LblTitulo;
    TBotaoNavegacao* BtnGravar;
    TBotaoNavegacao* BtnCancelar;
    // The index panel: the kind lays its fields into it, "Validar" last.
    QGroupBox* GrpBxIndice;
    QPushButton* BtnValidar;
    QScrollArea* ScrlBxFundoTela;
    // The index of the paper book and the registration date, which every
    // kind has: the kind makes them among its own index fields.
    TQZ_ValidadorNum* QZ_ValidadorNum_Livro = nullptr;
    TQZ_ValidadorNum* QZ_ValidadorNum_Folha = nullptr;
    TQZ_ComboSelecao* QZ_ComboSelecao_FrenteVerso = nullptr;
    TQZ_ValidadorNum* QZ_ValidadorNum_Termo = nullptr;
    TQZ_DateEdit* QZ_DateEdit_DataRegistro = nullptr;

    void FormShow();
    // Checks the index without saving.
    void BtnValidarClick();
    // The kind's save; once written, message 15, the form cleared and the
    // book focused for the next entry. After a refusal the screen keeps
    // what was typed.
    void BtnGravarClick();
    // "Cancelar digitação do Acervo de <kind>?"; only Yes clears the form.
    void BtnCancelarClick();

protected:
    // p_NomeGravar: the save button's object name, as the kind names it.
    TFrmDigitarAcervo(const QString& p_NomeFormulario, const QString& p_Titulo, const QString& p_Especie,
                      const QString& p_NomeGravar, QWidget* p_Pai);

    // Where the kind adds its panels, under the index panel.
    QVBoxLayout* Corpo() const { return m_Corpo; }

    virtual void ValidaIndice() = 0;
    // True once the entry is written.
    virtual bool GravaEntrada() = 0;
    // Every panel back to its defaults.
    virtual void LimpaTela() = 0;
    // Where the form opens and each new entry starts: the book.
    virtual QWidget* CampoLivro() const;

    struct TNumeracao {
        int Livro, Folha, Termo;
    };
    // Book, page and term as typed.
    TNumeracao Numeracao() const;
    // Book, page and term above 0 (DigitacaoAcervo::NumeracaoInformada).
    bool NumeracaoInformada();
    // The numbers and the side (DigitacaoAcervo::IndiceInformado).
    bool IndiceInformado();
    // What a save needs before its probes (DigitacaoAcervo::EntradaNumeravel),
    // the registry locality typed in p_Localidade.
    bool EntradaNumeravel(QLineEdit* p_Localidade, int& p_CodLocalidade);
    // Book, page and term back to 0, the side to "F".
    void LimpaNumeracao();

    // The page of p_Abas brought to the front when both are given, then the
    // focus to p_Campo when there is one and it takes input.
    static void Vai(QTabWidget* p_Abas, QWidget* p_Pagina, QWidget* p_Campo);

    // The box of the second-copy data (GrpBxSegundaVia) under that caption,
    // filled by its tabs (PgCntrlSegundaVia), which it answers.
    static QTabWidget* CaixaSegundaVia(const QString& p_Titulo, QGroupBox*& p_Caixa);
    // The tab "Localidade" (TbShtLocalidade) with the look-up of the
    // registry locality (PnlPesquisaLocalidadeRegistro), which it answers.
    static TPnlPesquisa* PaginaLocalidade(QTabWidget* p_Abas, const TModel& p_Modelo, QWidget*& p_Pagina);

    void showEvent(QShowEvent* p_Evento) override;

private:
    QString m_Especie;
    QVBoxLayout* m_Corpo;
    bool m_Mostrado = false;
};
