// The keying-in form of old Livro E entries under the offscreen platform on
// a real database, driven by its widgets' names: the four kinds stored with
// their participants and registry numbers, none carrying the entry keyed
// before it, the refusals and questions before a save, "Validar" and the
// two states of the form.
#include "livroe/acervo/FrmDigitarAcervoLivroE.h"
#include "core/widgets/BotaoNavegacao.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_HoraEdit.h"
#include "shell/controls/QZ_ValidadorNum.h"
#include "shell/forms/PnlPesquisa.h"
#include "tests/livroe/acervo/AcervoTeste.h"

#include <QButtonGroup>
#include <QFocusEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <functional>
#include <memory>

namespace {

class FrmDigitarAcervoLivroE : public TTesteAcervo {
protected:
    void SetUp() override
    {
        TTesteAcervo::SetUp();
        Sql("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES (11, 'ANA D''ÁVILA')");
        Sql("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES (12, 'JOSÉ D''ÁVILA')");
        Sql("INSERT INTO JUIZ (CODJUIZ, NOMEJUIZ, STATUS) VALUES (4, 'DRA. HELENA', 'A')");
        Sql("INSERT INTO MODELOLIVROE (CODMODELOLIVROE, DESCRICAO, STATUS, TIPODOCUMENTO) VALUES (7, 'INTERDIÇÃO', "
            "'A', 'E')");
        Sql("INSERT INTO TIPO_REGSENTENCA (CODREGSENT, DESCRICAO, STATUS, PADRAO) VALUES (3, 'EMANCIPAÇÃO', 'A', 'S')");
        Sql("INSERT INTO TIPO_REGSENTENCA (CODREGSENT, DESCRICAO, STATUS, PADRAO) VALUES (5, 'TUTELA', 'I', 'N')");
    }
    void TearDown() override
    {
        m_Form.reset();
        TTesteAcervo::TearDown();
    }
    TfrmDigitarAcervoLivroE& Abre()
    {
        m_Form = std::make_unique<TfrmDigitarAcervoLivroE>();
        m_Form->show();
        m_Form->activateWindow();
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        return *m_Form;
    }
    // The kind chosen ("E", "N", "C", "O") and the index of the paper book.
    static void Seleciona(TfrmDigitarAcervoLivroE& f, const char* p_Tipo, int p_Livro, int p_Folha, int p_Termo)
    {
        const QString tipos = QStringLiteral("ENCO");
        f.GrupoTipo->button(int(tipos.indexOf(QLatin1String(p_Tipo))))->click();
        f.cxButtonSelecionar->click();
        f.QZ_ValidadorNum_Livro->setText(QString::number(p_Livro));
        f.QZ_ValidadorNum_Folha->setText(QString::number(p_Folha));
        f.QZ_ComboSelecao_FrenteVerso->SetTexto("V", 0);
        f.QZ_ValidadorNum_Termo->setText(QString::number(p_Termo));
        f.QZ_DateEdit_DataRegistro->DefineData(Data(1978, 3, 14));
        f.PnlPesquisaModelo->MostraDados("7");
    }
    void Grava(TfrmDigitarAcervoLivroE& f, std::initializer_list<int> p_Respostas = {})
    {
        Gravador().Limpa();
        for (int r : p_Respostas)
            Gravador().Responde(r);
        f.BtnGravar->click();
    }
    int Entradas() const { return Conta("SELECT COUNT(*) FROM LIVROE"); }
    QString Ultima(const QString& p_Colunas) const
    {
        return Linha(p_Colunas, "FROM LIVROE ORDER BY CODLIVROE DESC ROWS 1");
    }
    // The participants of the last entry: sequence:person:role:kind:representative.
    QString Participantes() const
    {
        QStringList l;
        const int cod = Escalar("SELECT MAX(CODLIVROE) FROM LIVROE").toInt();
        for (int seq = 1; seq <= 3; ++seq) {
            const QString p = Linha("SEQUENCIA, CODCLIENTE, PARTICIPACAO, TIPODOCUMENTO, COMREPRESENTANTE",
                                    QString("FROM CLIENTELIVROE WHERE CODLIVROE = %1 AND SEQUENCIA = %2")
                                        .arg(cod)
                                        .arg(seq));
            if (!p.isEmpty())
                l << p;
        }
        return l.join(" ; ");
    }

    std::unique_ptr<TfrmDigitarAcervoLivroE> m_Form;
};

// The four kinds keyed one after the other on the same form: each with its
// page's values, its participants and roles, TIPOINCLUSAO "M" and a registry
// number of the office's own collection, book kind 7; none keeps a value of
// the entry keyed before it (a judge, a type, a marriage's kind and regime).
TEST_F(FrmDigitarAcervoLivroE, EachKindIsStoredWithItsParticipantsAndNothingOfThePreviousEntry)
{
    TfrmDigitarAcervoLivroE& f = Abre();
    EXPECT_EQ(f.size(), QSize(1024, 527));
    EXPECT_EQ(f.windowTitle(), "Digitar Acervo Livro E");
    EXPECT_EQ(f.LblTitulo->text(), "DIGITAR ACERVO LIVRO E");
    EXPECT_EQ(f.BtnGravar->text(), "Gravar Índice");
    EXPECT_EQ(f.BtnValidar->text(), "   Validar");
    // Only the active types, after the empty choice.
    EXPECT_EQ(f.QZ_ComboSelecao_TipoRegistro->Values(), QStringList({"-1 | <Selecione>", "3 | EMANCIPAÇÃO"}));

    struct TCaso {
        const char* tipo;
        std::function<void(TfrmDigitarAcervoLivroE&)> preenche;
        const char* linha;  // CODCIDADE, CODREGSENT, CODJUIZ, TIPOCASAMENTO, REGIMEBENS, DATADOCUMENTO, HORADOCUMENTO
        const char* participantes;
    };
    const TCaso casos[] = {
        {"E",
         [](TfrmDigitarAcervoLivroE& f) {
             f.PnlPesquisaNome->MostraDados("11");
             f.PnlPesquisaJuiz->MostraDados("4");
             f.QZ_ComboSelecao_TipoRegistro->SetTexto("3", 0);
         },
         "501|3|4|<nulo>|<nulo>|<nulo>|<nulo>", "1|11|0|E|N"},
        {"N",
         [](TfrmDigitarAcervoLivroE& f) {
             f.PnlPesquisaNomeNascimento->MostraDados("12");
             f.QZ_DateEdit_DataNascimento->DefineData(Data(1978, 3, 1));
             f.QZ_HoraEdit_HoraNascimento->setText("07:45");
             f.PnlPesquisaCidadeNascimento->MostraDados("502");
         },
         "502|<nulo>|<nulo>|<nulo>|<nulo>|1978-03-01|07:45:00.0000", "1|12|30|N|N"},
        {"C",
         [](TfrmDigitarAcervoLivroE& f) {
             f.PnlPesquisaNoivo->MostraDados("12");
             f.PnlPesquisaNoiva->MostraDados("11");
             f.PnlPesquisaCidadeCasamento->MostraDados("501");
             f.QZ_ComboSelecao_TipoCasamento->SetTexto("R", 0);
             f.QZ_ComboSelecao_RegimeBens->SetTexto("SO", 0);
             f.QZ_DateEdit_DataCasamento->DefineData(Data(1978, 2, 11));
         },
         "501|<nulo>|<nulo>|R|SO|1978-02-11|<nulo>", "1|12|21|C|N ; 2|11|20|C|N"},
        {"O",
         [](TfrmDigitarAcervoLivroE& f) {
             f.PnlPesquisaNomeObito->MostraDados("11");
             f.QZ_DateEdit_DataObito->DefineData(Data(1978, 3, 10));
             f.PnlPesquisaCidadeObito->MostraDados("502");
         },
         "502|<nulo>|<nulo>|<nulo>|<nulo>|1978-03-10|<nulo>", "1|11|40|O|N"},
    };
    int termo = 20;
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.tipo);
        const int antes = Entradas();
        Seleciona(f, c.tipo, 3, 45, termo);
        c.preenche(f);
        Grava(f);
        ASSERT_EQ(Entradas(), antes + 1) << Mensagens().toStdString();
        EXPECT_EQ(Ultima("TIPODOCUMENTO, LIVRO, FOLHA, ORDEM, FRENTEVERSO, TIPOINCLUSAO, CODMODELOLIVROE, "
                         "CODESCREVENTE, DATAREGISTRO"),
                  QString("%1|3|45|%2|V|M|7|2|1978-03-14").arg(c.tipo).arg(termo));
        EXPECT_EQ(Ultima("CODCIDADE, CODREGSENT, CODJUIZ, TIPOCASAMENTO, REGIMEBENS, DATADOCUMENTO, HORADOCUMENTO"),
                  c.linha);
        EXPECT_EQ(Participantes(), c.participantes);
        EXPECT_EQ(Ultima("ID_MOVIMENTO"), "<nulo>");
        ConfereMatricula(Ultima("MATRICULA"), {"063107", "01", "", "1978", "7", "00003", "045",
                                               QString("%1").arg(termo, 7, 10, QChar('0'))});
        ASSERT_FALSE(Gravador().mensagens.isEmpty());
        EXPECT_EQ(Gravador().mensagens.last().numero, 15);
        EXPECT_EQ(Gravador().mensagens.last().intervaloMs, 5000);
        // Back to choosing a kind, the screen empty.
        EXPECT_FALSE(f.GrpBxDados->isEnabled());
        EXPECT_TRUE(f.cxRadioGroupTipo->isEnabled());
        EXPECT_TRUE(f.RdBtnLivroE->isChecked());
        EXPECT_EQ(f.QZ_ValidadorNum_Livro->text(), "0");
        EXPECT_EQ(f.QZ_ComboSelecao_FrenteVerso->GetSigla(), "F");
        EXPECT_TRUE(f.PnlPesquisaModelo->PesquisaComboEdit->text().isEmpty());
        EXPECT_EQ(f.go_Operacao, opInclusao);
        ++termo;
    }
    // No act, seal or audit row for an entry keyed in.
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM ATOS_MOVIMENTO"), 0);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM UC_AUDITORIA"), 0);
}

// What keeps the screen as typed and stores nothing: each case fills a
// Livro E entry, changes one thing and names the message shown first (its
// parts split by "|").
TEST_F(FrmDigitarAcervoLivroE, RefusalsStoreNothingAndKeepTheScreen)
{
    struct TCaso {
        const char* caso;
        const char* tipo;
        std::function<void(TfrmDigitarAcervoLivroE&)> muda;
        const char* mensagem;
    };
    const TCaso casos[] = {
        {"book 0", "E", [](TfrmDigitarAcervoLivroE& f) { f.QZ_ValidadorNum_Livro->setText("0"); },
         "Informe o número do Livro."},
        {"page 0", "E", [](TfrmDigitarAcervoLivroE& f) { f.QZ_ValidadorNum_Folha->setText("0"); },
         "Informe o número da Folha."},
        {"term 0", "E", [](TfrmDigitarAcervoLivroE& f) { f.QZ_ValidadorNum_Termo->setText("0"); },
         "Informe o número do Termo."},
        {"no type", "E", [](TfrmDigitarAcervoLivroE& f) { f.QZ_ComboSelecao_TipoRegistro->SetTexto("-1", 0); },
         "Informe o Tipo de Registro."},
        {"no model", "E", [](TfrmDigitarAcervoLivroE& f) { f.PnlPesquisaModelo->MostraDados(QString()); },
         "Informe o Modelo."},
        {"bride missing", "C",
         [](TfrmDigitarAcervoLivroE& f) {
             f.PnlPesquisaNoivo->MostraDados("12");
             f.PnlPesquisaCidadeCasamento->MostraDados("501");
             f.QZ_DateEdit_DataCasamento->DefineData(Data(1978, 2, 11));
         },
         "obrigatório: (CLIENTELIVROE)|Nome"},
        {"hour invalid", "O",
         [](TfrmDigitarAcervoLivroE& f) {
             f.PnlPesquisaNomeObito->MostraDados("11");
             f.QZ_DateEdit_DataObito->DefineData(Data(1978, 3, 10));
             f.PnlPesquisaCidadeObito->MostraDados("502");
             f.QZ_HoraEdit_HoraObito->setText("25:10");
         },
         "Hora inválida."},
    };
    TfrmDigitarAcervoLivroE& f = Abre();
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.caso);
        Seleciona(f, c.tipo, 3, 45, 20);
        f.PnlPesquisaNome->MostraDados("11");
        f.QZ_ComboSelecao_TipoRegistro->SetTexto("3", 0);
        c.muda(f);
        const QString livro = f.QZ_ValidadorNum_Livro->text();
        Grava(f);
        EXPECT_EQ(Entradas(), 0);
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM CLIENTELIVROE"), 0);
        // The hour's own box is the system's, not a message of the form.
        const QString primeiro = !Gravador().mensagens.isEmpty() ? Gravador().mensagens.first().texto
                                 : !Gravador().caixas.isEmpty()  ? Gravador().caixas.first().texto
                                                                 : QString();
        for (const QString& parte : QString::fromUtf8(c.mensagem).split(QLatin1Char('|')))
            EXPECT_TRUE(primeiro.contains(parte)) << primeiro.toStdString();
        // No duplicate question before a missing number.
        EXPECT_FALSE(Mensagens().contains("Gravar assim mesmo?"));
        EXPECT_TRUE(f.GrpBxDados->isEnabled());
        EXPECT_EQ(f.QZ_ValidadorNum_Livro->text(), livro);
        EXPECT_EQ(f.PgCntrlTipo->currentWidget(), f.PgCntrlTipo->widget(QStringLiteral("ENCO").indexOf(c.tipo)));
        f.GrupoTipo->button(0)->setChecked(true);
        Gravador().Responde(RESP_SIM);
        f.BtnCancelar->click();
    }
}

// A term the book already holds is asked about: "Não" stores nothing and
// keeps the screen, "Sim" stores the repeated numbering as typed.
TEST_F(FrmDigitarAcervoLivroE, ARepeatedNumberingIsAskedAndStoredAfterYes)
{
    Sql("INSERT INTO LIVROE (CODLIVROE, LIVRO, FOLHA, ORDEM, FRENTEVERSO, TIPODOCUMENTO) VALUES (1, 3, 45, 20, 'F', "
        "'E')");
    Sql("INSERT INTO CLIENTELIVROE (SEQUENCIA, CODLIVROE, CODCLIENTE, PARTICIPACAO, TIPODOCUMENTO) VALUES (1, 1, 12, "
        "3, 'E')");
    Sql("SET GENERATOR CODLIVROE_GEN TO 1");
    TfrmDigitarAcervoLivroE& f = Abre();
    Seleciona(f, "E", 3, 45, 20);
    f.PnlPesquisaNome->MostraDados("11");
    f.QZ_ComboSelecao_TipoRegistro->SetTexto("3", 0);
    Grava(f, {RESP_NAO});
    EXPECT_EQ(Entradas(), 1);
    ASSERT_EQ(Gravador().mensagens.size(), 1) << Mensagens().toStdString();
    EXPECT_TRUE(Gravador().mensagens[0].texto.contains("Gravar assim mesmo?"));
    EXPECT_TRUE(Gravador().mensagens[0].texto.contains("JOSÉ D'ÁVILA"));
    EXPECT_EQ(f.QZ_ValidadorNum_Termo->text(), "20");

    Grava(f, {RESP_SIM});
    ASSERT_EQ(Entradas(), 2) << Mensagens().toStdString();
    EXPECT_EQ(Ultima("CODLIVROE, LIVRO, FOLHA, ORDEM, TIPOINCLUSAO"), "2|3|45|20|M");
    EXPECT_EQ(Participantes(), "1|11|0|E|N");
}

// "Validar": a missing number is told first; a term beyond the book's next
// warns before any duplicate probe; a duplicate asks "Continuar assim
// mesmo?", "Não" leading back to the book, and a free numbering to the model.
TEST_F(FrmDigitarAcervoLivroE, ValidarChecksTheNumberingThenTheDuplicates)
{
    TfrmDigitarAcervoLivroE& f = Abre();
    Seleciona(f, "E", 1, 1, 0);
    Gravador().Limpa();
    f.BtnValidar->click();
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].texto, "Informe o número do Termo.");

    f.QZ_ValidadorNum_Termo->setText("900");
    Gravador().Limpa();
    f.BtnValidar->click();
    ASSERT_EQ(Gravador().mensagens.size(), 1) << Mensagens().toStdString();
    EXPECT_TRUE(Gravador().mensagens[0].texto.contains("Termo informado é maior")) << Mensagens().toStdString();

    Sql("INSERT INTO LIVROE (CODLIVROE, LIVRO, FOLHA, ORDEM, FRENTEVERSO, TIPODOCUMENTO) VALUES (1, 1, 1, 1, 'F', "
        "'E')");
    f.QZ_ValidadorNum_Termo->setText("1");
    Gravador().Limpa();
    Gravador().Responde(RESP_NAO);
    f.PnlPesquisaModelo->PesquisaComboEdit->setFocus();
    f.BtnValidar->click();
    EXPECT_TRUE(Mensagens().contains("Continuar assim mesmo?")) << Mensagens().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), f.QZ_ValidadorNum_Livro);

    f.QZ_ValidadorNum_Termo->setText("2");
    Gravador().Limpa();
    f.BtnValidar->click();
    EXPECT_FALSE(Mensagens().contains("Continuar assim mesmo?")) << Mensagens().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), f.PnlPesquisaModelo->PesquisaComboEdit);
    EXPECT_EQ(Entradas(), 1);
}

// Before "Selecionar" only the kind can be chosen; after it the data open
// on the kind's page alone, the others hidden, and the book takes the focus.
TEST_F(FrmDigitarAcervoLivroE, SelecionarOpensTheChosenKindsPageAlone)
{
    TfrmDigitarAcervoLivroE& f = Abre();
    EXPECT_FALSE(f.GrpBxDados->isEnabled());
    EXPECT_TRUE(f.cxButtonSelecionar->isEnabled());
    f.RdBtnCasamento->click();
    EXPECT_EQ(f.PgCntrlTipo->currentWidget(), f.TbShtCasamento);
    f.cxButtonSelecionar->click();
    EXPECT_TRUE(f.GrpBxDados->isEnabled());
    EXPECT_FALSE(f.cxRadioGroupTipo->isEnabled());
    EXPECT_FALSE(f.cxButtonSelecionar->isEnabled());
    for (int i = 0; i < f.PgCntrlTipo->count(); ++i)
        EXPECT_EQ(f.PgCntrlTipo->isTabVisible(i), f.PgCntrlTipo->widget(i) == f.TbShtCasamento) << i;
    EXPECT_EQ(QApplication::focusWidget(), f.QZ_ValidadorNum_Livro);
    // Tab out of the model goes to the groom.
    f.PnlPesquisaModelo->PesquisaComboEdit->setFocus();
    QFocusEvent sai(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(f.PnlPesquisaModelo->PesquisaComboEdit, &sai);
    EXPECT_EQ(QApplication::focusWidget(), f.PnlPesquisaNoivo->PesquisaComboEdit);

    Gravador().Responde(RESP_SIM);
    f.BtnCancelar->click();
    EXPECT_FALSE(f.GrpBxDados->isEnabled());
    EXPECT_TRUE(f.RdBtnLivroE->isChecked());
    EXPECT_EQ(f.PgCntrlTipo->currentWidget(), f.TbShtLivroE);
}

}  // namespace
