// The row the clerk picks in a register form's list, by mouse or by keys, is
// the row every action takes, in the program as main starts it: the birth
// and death copies and the marriage process's copy print (and charge) the
// entry clicked, never the first of the list, and the users form opens and
// guards the user highlighted. A
// copy whose template is missing charges nothing and uses no seal.
#include "birth/nascimento/FrmRegistroNascimento.h"
#include "core/state/Cartorio.h"
#include "core/state/InfoConexao.h"
#include "core/system/ArquivosPastas.h"
#include "death/registro/FrmRegistroObito.h"
#include "documents/word/AbridorDocumento.h"
#include "documents/word/DocumentoWord.h"
#include "marriage/processo/FrmProcessoCasamento.h"
#include "shell/forms/ModeloGrid.h"
#include "shell/forms/MontaColunasGrid.h"
#include "tests/documents/AbridorGravador.h"
#include "tests/documents/DocxTeste.h"
#include "tests/programa/ProgramaReal.h"
#include "users/usuarios/FrmUC_Usuarios.h"

#include <QDir>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

enum class TEscolha { Mouse, Teclado };

// Each test runs in the real program with a recorder in place of the opener of documents, so what
// was printed can be read back from the files. In the three copy tests the rows are numbered 41 to
// 43 and the middle one is picked, so an action that takes the first or the last row gives a
// different name and key.
class LinhaEscolhidaPrograma : public TProgramaReal, public ::testing::WithParamInterface<TEscolha> {
protected:
    void SetUp() override
    {
        TProgramaReal::SetUp();
        TabelaDaCertidao();
        // With this row the birth test finds two seals with STATUS 'D' before its paid copy and
        // one after it.
        Sql("INSERT INTO SELO_ESTOQUE (ID_SELO, NUMERO, STATUS, LETRAS, COR) VALUES (2, 'ABC00002-002', 'D', 'ABC', 'DG')");
        m_Modelos = ComSeparadorFinal(TInfoConexao::PastaSistemaLocal()) + "MODELOS/";
        QDir().mkpath(m_Modelos);
        // The program gets the address of a member, so TearDown must take it back before the
        // fixture is destroyed.
        DefineAbridorDocumento(&m_Abridor);
    }
    void TearDown() override
    {
        DefineAbridorDocumento(nullptr);
        TProgramaReal::TearDown();
    }
    void Modelo(const QString& p_Nome) const
    {
        // The body carries the template's file name as well as the marker, so a result such as
        // "CERT_NASC.DOT: BRUNO PEDRO" proves both which template was used and which row filled
        // it.
        DocxTeste::Grava(m_Modelos + p_Nome, DocxTeste::Paragrafo({p_Nome + ": #NOME#"}), {}, true);
    }
    // The list of the form holding every row of its table, as a search does.
    static void ListaTudo(TFrmCadastro& p_Form, const QString& p_Condicao)
    {
        // A failed ASSERT leaves this helper but not the test that called it, so the callers check
        // the number of rows themselves.
        p_Form.gv_SQLConsulta_WhereFiltro = p_Condicao;
        ASSERT_TRUE(p_Form.CarregaConsulta(false, QString()));
        QApplication::processEvents();
    }
    // The list's row that shows p_Valor in the field p_Campo.
    static QModelIndex Celula(TFrmCadastro& p_Form, const QString& p_Campo, const QString& p_Valor)
    {
        // Searches by the text shown, trimmed, and takes the first match. Without a model, a
        // column for the field or a matching row the answer is an invalid index, which Escolhe
        // refuses.
        TModeloGrid* m = ModeloGridDe(*p_Form.cxGrdConsulta);
        const int coluna = m ? m->ColunaDoCampo(p_Campo) : -1;
        for (int linha = 0; m && coluna >= 0 && linha < m->rowCount(); ++linha)
            if (m->index(linha, coluna).data().toString().trimmed() == p_Valor)
                return m->index(linha, coluna);
        return {};
    }
    // The clerk picks the row: a click on it, or a click on the first row
    // and the arrow keys down to it.
    static void Escolhe(TFrmCadastro& p_Form, const QModelIndex& p_Celula, TEscolha p_Como)
    {
        QTableView& v = *p_Form.cxGrdConsulta;
        ASSERT_TRUE(p_Celula.isValid());
        // The first row may be current without any choice made, so picking it would prove nothing.
        ASSERT_GT(p_Celula.row(), 0) << "the row picked must not be the first";
        // Item views take mouse events on their viewport, so the events go there and not to the
        // table. The row is scrolled into view first, since the rectangle of a row out of sight
        // lies outside the viewport. The release reports no button held, as the left one has just
        // gone up.
        auto clica = [&v](const QModelIndex& p_Indice) {
            v.scrollTo(p_Indice);
            const QPointF ponto = v.visualRect(p_Indice).center();
            const QPointF global = v.viewport()->mapToGlobal(ponto);
            for (QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                QMouseEvent e(tipo, ponto, global, Qt::LeftButton,
                              tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(v.viewport(), &e);
            }
        };
        if (p_Como == TEscolha::Mouse) {
            clica(p_Celula);
        } else {
            // Starts from row 0 in the same column, so as many Down presses as the row's number
            // reach it: one press for row 1, two for row 2.
            clica(p_Celula.siblingAtRow(0));
            v.setFocus();
            for (int i = 0; i < p_Celula.row(); ++i) {
                QKeyEvent baixa(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
                QApplication::sendEvent(&v, &baixa);
                QKeyEvent solta(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
                QApplication::sendEvent(&v, &solta);
            }
        }
        QApplication::processEvents();
        // Checked here so that a later failure points to the action and not to the choice of the
        // row.
        ASSERT_EQ(v.currentIndex().row(), p_Celula.row());
    }
    QStringList Documentos() const
    {
        // Reads back each recorded file in the order of the list. One that cannot be read still
        // takes a place in the result, so the number of documents stays right.
        QStringList l;
        for (const QString& arquivo : m_Abridor.arquivos) {
            TDocumentoWord lido;
            l << (lido.Abre(arquivo) ? lido.TextoCorpo().trimmed() : QStringLiteral("<ilegível>"));
        }
        return l;
    }
    int SelosLivres() const { return Escalar("SELECT COUNT(*) FROM SELO_ESTOQUE WHERE STATUS = 'D'").toInt(); }

    QString m_Modelos;
    TAbridorGravador m_Abridor;
};

TEST_P(LinhaEscolhidaPrograma, ACopiaDeNascimentoSaiDaLinhaEscolhidaEUmModeloAusenteNaoCobraNada)
{
    // Raised before use, so the three names get 41, 42 and 43. The %1 marker stands twice in the
    // statement, as key and as ORDEMNASCIMENTO, and one arg() fills both.
    int codigo = 40;
    for (const char* nome : {"ANA LUIZA", "BRUNO PEDRO", "CAIO RAFAEL"})
        Sql(QStringLiteral("INSERT INTO NASCIMENTO (CODNASCIMENTO, CODLOCALIDADE, TIPOREGISTRO, LIVRONASCIMENTO, "
                           "FOLHANASCIMENTO, FRENTEVERSO, ORDEMNASCIMENTO, NOME, NOMEMAE, SEXO, DATANASC, DATAREGISTRO, "
                           "DATADIGITADO, CODCIDADE_3, SITUACAOREGISTRO, TIPOGRAVIDEZ, GEMEO) VALUES (%1, 1, 'R', 3, "
                           "21, 'F', %1, '%2', 'RITA', 'F', CURRENT_DATE - 10, CURRENT_DATE - 5, CURRENT_DATE, 501, "
                           "'A', 1, 'N')")
                .arg(++codigo)
                .arg(nome));
    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();
    auto* f = dynamic_cast<TFrmRegistroNascimento*>(AbreAba("ActnRegistroNascimento"));
    ASSERT_NE(f, nullptr) << Textos().join("|").toStdString();
    ListaTudo(*f, "WHERE CODNASCIMENTO BETWEEN 41 AND 43");
    ASSERT_EQ(f->CDSConsulta().QuantidadeRegistros(), 3);
    Escolhe(*f, Celula(*f, "NOME", "BRUNO PEDRO"), GetParam());
    // The choice in the grid must also have moved the data set's current record, which is kept
    // apart from the highlighted row.
    EXPECT_EQ(f->CDSConsulta().CampoPorNome("CODNASCIMENTO").ComoInteiro(), 42);

    // The first certificate, with no act.
    Modelo("CERT_NASC.DOT");
    QStringList janelas;
    // The handler adds the class name of each dialog to janelas, a local, so m_Outros is emptied
    // before the test ends.
    m_Outros = RespondeCopia(janelas, QString());
    f->BtnGerarCertidao->click();
    EXPECT_EQ(Documentos(), QStringList({"CERT_NASC.DOT: BRUNO PEDRO"})) << Textos().join("|").toStdString();

    // The paid copy with no template of its own: nothing charged, no seal used.
    janelas.clear();
    // Old messages go, so that the template's name has to come from this click.
    Gravador().Limpa();
    f->BtnGerar2ViaCertidao->click();
    // The copy stops after the first dialog: the template is found missing before an act is chosen
    // or a seal shown.
    EXPECT_EQ(janelas, QStringList({"TFrmSelExtraiCertidao"}));
    EXPECT_TRUE(Textos().join("|").contains("CERT_NASC_2VIA.DOT")) << Textos().join("|").toStdString();
    EXPECT_EQ(SelosLivres(), 2);
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM ATOS_MOVIMENTO").toInt(), 0);

    // With it, the copy of the row picked, charged to that entry.
    Modelo("CERT_NASC_2VIA.DOT");
    janelas.clear();
    f->BtnGerar2ViaCertidao->click();
    EXPECT_EQ(janelas, QStringList({"TFrmSelExtraiCertidao", "TfrmSelecaoAto", "TFrmMostraSelo"}))
        << Textos().join("|").toStdString();
    // Index 0 still holds the first certificate. value() gives an empty text, not a crash, if the
    // second document was not made.
    EXPECT_EQ(Documentos().value(1), "CERT_NASC_2VIA.DOT: BRUNO PEDRO");
    // LIST joins the keys of all charged rows, so "42" means one row for the entry picked; a
    // second charge would read "42,42" or name another key.
    EXPECT_EQ(Escalar("SELECT LIST(CODNASCIMENTO) FROM ATOS_MOV_REG WHERE CODNASCIMENTO IS NOT NULL").toString(), "42");
    EXPECT_EQ(SelosLivres(), 1);
    m_Outros = nullptr;
}

TEST_P(LinhaEscolhidaPrograma, ACopiaDeObitoSaiDaLinhaEscolhida)
{
    int codigo = 40;
    for (const char* nome : {"ANA FALECIDA", "BRUNO FALECIDO", "CAIO FALECIDO"})
        Sql(QStringLiteral("INSERT INTO OBITO (CODOBITO, CODLOCALIDADE, TIPOREGISTRO, NATIMORTO, LIVROOBITO, FOLHAOBITO, "
                           "FRENTEVERSO, ORDEMOBITO, NOME, SEXO, DATAREGISTRO, DATADIGITADO, DATAOBITO, CODCIDADE_2, "
                           "SITUACAOREGISTRO, ESTADOCIVILFALECIDO) VALUES (%1, 1, 'R', 'N', 2, 15, 'F', %1, '%2', 'F', "
                           "CURRENT_DATE - 5, CURRENT_DATE, CURRENT_DATE - 6, 501, 'A', '1')")
                .arg(++codigo)
                .arg(nome));
    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();
    auto* f = dynamic_cast<TFrmRegistroObito*>(AbreAba("ActnRegistroObito"));
    ASSERT_NE(f, nullptr) << Textos().join("|").toStdString();
    ListaTudo(*f, "WHERE CODOBITO BETWEEN 41 AND 43");
    ASSERT_EQ(f->CDSConsulta().QuantidadeRegistros(), 3);
    Escolhe(*f, Celula(*f, "NOME", "BRUNO FALECIDO"), GetParam());

    Modelo("CERT_OBITO_2VIA.DOT");
    QStringList janelas;
    m_Outros = RespondeCopia(janelas, QString());
    f->BtnGerar2ViaCertidao->click();
    EXPECT_EQ(janelas, QStringList({"TFrmSelExtraiCertidao", "TfrmSelecaoAto", "TFrmMostraSelo"}))
        << Textos().join("|").toStdString();
    EXPECT_EQ(Documentos(), QStringList({"CERT_OBITO_2VIA.DOT: BRUNO FALECIDO"})) << Textos().join("|").toStdString();
    EXPECT_EQ(Escalar("SELECT LIST(CODOBITO) FROM ATOS_MOV_REG WHERE CODOBITO IS NOT NULL").toString(), "42");
    m_Outros = nullptr;
}

TEST_P(LinhaEscolhidaPrograma, ACopiaDoCasamentoSaiDoProcessoEscolhido)
{
    // The process rows name locality 1. MATCHING updates that locality if the database already has
    // it, where a plain INSERT would break on the key.
    Sql("UPDATE OR INSERT INTO LOCALIDADE (CODLOCALIDADE, NOMELOCALIDADE, STATUS) VALUES (1, 'SEDE', 'A') "
        "MATCHING (CODLOCALIDADE)");
    int codigo = 40;
    for (const char* noivo : {"ANTONIO NOIVO", "BENTO NOIVO", "CARLOS NOIVO"}) {
        // Groom, bride and process share one number, so BENTO NOIVO, NOIVA 42 and process 42
        // belong together and a wrong join shows.
        ++codigo;
        Sql(QStringLiteral("INSERT INTO NOIVO (CODNOIVO, NOMENOIVO, SEXO, CODCIDADE, CODCIDADE_1) VALUES (%1, '%2', "
                           "'M', 501, 501)")
                .arg(codigo)
                .arg(noivo));
        Sql(QStringLiteral("INSERT INTO NOIVA (CODNOIVA, NOMENOIVA, SEXO, CODCIDADE_1, CODCIDADE_5) VALUES (%1, "
                           "'NOIVA %1', 'F', 501, 501)")
                .arg(codigo));
        Sql(QStringLiteral("INSERT INTO CASAMENTO (PROCESSO, CODNOIVO, CODNOIVA, CODLOCALIDADE, TIPOREGISTRO, "
                           "TIPOCASAMENTO, LETRA_LIVRO, LIVROCASAMENTO, FOLHACASAMENTO, FRENTEVERSO, ORDEMCASAMENTO, "
                           "DATAPROCESSO, DATAREGISTRO, CODCIDADE, REGIMEDEBENS, SITUACAOREGISTRO, GRATUITO) VALUES "
                           "(%1, %1, %1, 1, 'R', 'C', 'B0', 2, 7, 'F', %1, CURRENT_DATE - 40, CURRENT_DATE - 5, 501, "
                           "'SB', 'A', 'N')")
                .arg(codigo));
    }
    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();
    auto* f = dynamic_cast<TFrmProcessoCasamento*>(AbreAba("Action4"));
    ASSERT_NE(f, nullptr) << Textos().join("|").toStdString();
    // The condition goes into the form's own query, so the column is written with the alias C that
    // the query must define.
    ListaTudo(*f, "WHERE C.PROCESSO BETWEEN 41 AND 43");
    ASSERT_EQ(f->CDSConsulta().QuantidadeRegistros(), 3) << Textos().join("|").toStdString();
    const QModelIndex bento = Celula(*f, "NOMENOIVO", "BENTO NOIVO");
    Escolhe(*f, bento, GetParam());
    EXPECT_EQ(f->CDSConsulta().CampoPorNome("PROCESSO").ComoInteiro(), 42);

    // The entries lie in locality 1. When that is also TCartorio::CodLocalidade the template is
    // CERT_CASA_CIV_2VIA.DOT; otherwise the locality's number follows, as in
    // CERT_CASA_CIV_2VIA_1.DOT.
    const QString localidade = TCartorio::CodLocalidade == 1 ? QString() : QStringLiteral("_1");
    DocxTeste::Grava(m_Modelos + "CERT_CASA_CIV_2VIA" + localidade + ".DOT",
                     DocxTeste::Paragrafo({"2VIA #NOMENOIVO#"}), {}, true);
    QStringList janelas;
    m_Outros = RespondeCopia(janelas, QString());
    f->BtnGerar2ViaCertidao->click();
    EXPECT_EQ(janelas, QStringList({"TFrmSelExtraiCertidao", "TfrmSelecaoAto", "TFrmMostraSelo"}))
        << Textos().join("|").toStdString();
    EXPECT_EQ(Documentos(), QStringList({"2VIA BENTO NOIVO"})) << Textos().join("|").toStdString();
    EXPECT_EQ(Escalar("SELECT LIST(PROCESSO) FROM ATOS_MOV_REG WHERE PROCESSO IS NOT NULL").toString(), "42");
    m_Outros = nullptr;
}

TEST_P(LinhaEscolhidaPrograma, OFormularioDeUsuariosAlteraEGuardaOUsuarioEscolhido)
{
    CriaEscrevente();
    Sql("UPDATE UC_USUARIOS SET UCLOGIN = 'JOANA', UCUSERNAME = 'JOANA DA SILVA' WHERE UCIDUSER = 5");
    // The row's key is computed from the login among other values, so the new login needs a new
    // key.
    Sql(QStringLiteral("UPDATE UC_USUARIOS SET UCKEY = '%1' WHERE UCIDUSER = 5")
            .arg(ChaveLinhaUsuario("5", "JOANA", "0", "0", QString(), QString())));
    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();
    auto* f = dynamic_cast<TFrmUC_Usuarios*>(AbreAba("ActnUsuarios"));
    ASSERT_NE(f, nullptr) << Textos().join("|").toStdString();
    ListaTudo(*f, "WHERE U.UCTYPEREC = 'U'");
    ASSERT_GE(f->CDSConsulta().QuantidadeRegistros(), 2);
    // The administrator comes first: the list is in login order.
    const QModelIndex joana = Celula(*f, "UCLOGIN", "JOANA");
    ASSERT_TRUE(Celula(*f, "UCLOGIN", "ADMINISTRADOR").isValid());
    // The administrator on row 0 makes a wrong choice visible: a form that took the first row
    // would act on that user.
    EXPECT_EQ(Celula(*f, "UCLOGIN", "ADMINISTRADOR").row(), 0);
    // Active in words.
    EXPECT_EQ(joana.siblingAtColumn(ModeloGridDe(*f->cxGrdConsulta)->ColunaDoCampo("ATIVO")).data().toString(), "SIM");
    Escolhe(*f, joana, GetParam());

    // The rights of the user picked, never the administrator's refusal.
    QStringList janelas;
    m_Outros = [&janelas](QDialog& p_Janela) {
        janelas << QString::fromLatin1(p_Janela.metaObject()->className());
        return int(QDialog::Rejected);
    };
    Gravador().Limpa();
    f->BtnPermissoes->click();
    EXPECT_FALSE(Textos().join("|").contains("ADMINISTRADOR")) << Textos().join("|").toStdString();
    EXPECT_EQ(janelas.size(), 1) << Textos().join("|").toStdString();
    m_Outros = nullptr;

    f->ActnAlterar->trigger();
    ASSERT_EQ(f->go_Operacao, opEdicao) << Textos().join("|").toStdString();
    EXPECT_EQ(f->LblEdtCodigo->text().trimmed(), "5");
    EXPECT_EQ(f->EdtLogin->text(), "JOANA");
    Gravador().Responde(RESP_SIM);
    f->ActnCancelar->trigger();
}

// Makes two tests of each TEST_P above, one per way of choosing. The function gives them readable
// endings, Mouse and Teclado, in place of the index numbers GoogleTest would use.
INSTANTIATE_TEST_SUITE_P(PorMouseETeclado, LinhaEscolhidaPrograma,
                         ::testing::Values(TEscolha::Mouse, TEscolha::Teclado),
                         [](const ::testing::TestParamInfo<TEscolha>& p_Info) {
                             return p_Info.param == TEscolha::Mouse ? std::string("Mouse") : std::string("Teclado");
                         });

}  // namespace
