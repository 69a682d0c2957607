// The status of a sent letter: the release lines, the update with its audit
// row in one script, the dialog under the offscreen platform, and the
// deletion of the stored Word file.
#include "core/state/InfoConexao.h"
#include "core/state/UsuarioLogado.h"
#include "core/widgets/JanelaModal.h"
#include "documents/oficios/FrmSituacaoOficio.h"
#include "documents/oficios/Oficio_EnvCTR.h"
#include "shell/controls/QZ_TextEdit.h"
#include "tests/registers/ComBancoRegistros.h"
#include "users/liberacao/FrmLiberarTransacao.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// Changes the status of a sent letter and removes its Word file against the test database, with
// the release window answered by code. The fixture swaps the modal runner for a lambda that
// records the lines of each release request and grants or refuses it by the libera flag. A test
// sets that flag, acts through TOficio_EnvCTR or the dialog, and then compares the recorded
// requests, the recorded messages, the row of letter 7 and its audit rows. The order counts inside
// a test: requests and messages pile up until they are cleared, and later steps start from the row
// that earlier ones left.
struct TPedido {
    int nivel = 0;
    QStringList linhas;
};

class SituacaoOficioTest : public TTesteRegistros {
protected:
    void SetUp() override
    {
        TTesteRegistros::SetUp();
        TInfoConexao::DataServidor = TDateTime::DeData(QDate(2024, 5, 17));
        TUsuarioLogado::UCIdUser = 15;
        TInfoConexao::PastaSistema = Pasta();
        // Both levels ask a supervisor; the release window answers at once.
        Sql("UPDATE UC_NIVELSEGURANCA SET PEDESENHA = 'S' WHERE CODNIVEL IN (50, 51)");
        // A dialog of another type counts as rejected and leaves no entry in pedidos, so an
        // unexpected window cannot pass for a granted release.
        DefineExibeModal([this](QDialog& p_Janela) {
            auto* liberacao = qobject_cast<TFrmLiberarTransacao*>(&p_Janela);
            if (!liberacao)
                return int(QDialog::Rejected);
            // The first line carries the level as padded text, so "0050" becomes nivel 50.
            // value(0) on an empty list gives an empty string and hence level 0, not an access out
            // of range.
            pedidos.push_back({liberacao->LinhasSolicitacao.value(0).toInt(), liberacao->LinhasSolicitacao});
            return libera ? TFrmLiberarTransacao::RESULTADO_LIBERADA : int(QDialog::Rejected);
        });
        Sql("INSERT INTO OFICIO_ENV (ID_OFICIO_ENV, DATA, ORDEMANUAL, ASSUNTO, CODESCREVENTE, ID_OFICIO_RD, STATUS, "
            "MOTIVOCANCELADO, ID_MODELO_OFIC) VALUES (7, '2024-05-10', 1, 'X', 1, 1, 'A', NULL, 1)");
    }
    void TearDown() override
    {
        // The lambda captures this fixture. It is taken out before the fixture is destroyed, since
        // a modal opened afterwards would write into a dead pedidos.
        DefineExibeModal(nullptr);
        // User and folder are statics shared by the whole process; left set, they would leak into
        // the next test.
        TUsuarioLogado::UCIdUser = 0;
        TInfoConexao::PastaSistema.clear();
        TTesteRegistros::TearDown();
    }
    // Joins status and reason so that one comparison covers both. A NULL operand would turn the
    // whole SQL concatenation into NULL, so COALESCE gives it a visible mark: "A|<nulo>" is the
    // row as inserted, "A|" one whose reason was emptied.
    QString Situacao() const
    {
        return Escalar("SELECT STATUS || '|' || COALESCE(MOTIVOCANCELADO, '<nulo>') FROM OFICIO_ENV WHERE ID_OFICIO_ENV = 7")
            .toString();
    }
    int Auditorias() const { return Escalar("SELECT COUNT(*) FROM UC_AUDITORIA WHERE TABELA = 'OFICIO_ENV'").toInt(); }

    // Opens the dialog with show() and not as a modal, so the call returns and the test presses
    // the buttons itself. The caller owns the result.
    std::unique_ptr<TFrmSituacaoOficio> Dialogo()
    {
        auto d = std::make_unique<TFrmSituacaoOficio>();
        d->gv_CodOficio = 7;
        d->gv_NumOficio = QStringLiteral("0001/2024");
        d->gv_Destinatario = QStringLiteral("JUÍZO");
        d->show();
        return d;
    }
    // Looks through the whole widget tree by type and object name. EXPECT is used because ASSERT
    // needs a function returning void; the missing name is reported before the caller uses the
    // pointer.
    template <class T>
    static T* Filho(QWidget& p_Pai, const char* p_Nome)
    {
        T* w = p_Pai.findChild<T*>(QString::fromLatin1(p_Nome));
        EXPECT_NE(w, nullptr) << p_Nome;
        return w;
    }

    // Filled on refusal as well as on grant, so its size counts how often a release was asked for.
    std::vector<TPedido> pedidos;
    // Read through the captured fixture each time a window opens, so a test may change it between
    // two clicks.
    bool libera = true;
};

}  // namespace

// Calls the controller without the dialog. Status "C" is announced as Inativo and followed by a
// reason line; status "A" with an empty reason is announced as Ativo and has no such line.
TEST_F(SituacaoOficioTest, LinhasDaLiberacaoEStatusComAuditoriaNumSoScript)
{
    libera = false;
    EXPECT_FALSE(TOficio_EnvCTR::DefineSituacaoRegistro(7, QStringLiteral("0001/2024"), QStringLiteral("JUÍZO"),
                                                        QStringLiteral("C"), QStringLiteral("enviado errado")));
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].nivel, 50);
    EXPECT_EQ(pedidos[0].linhas,
              (QStringList{QStringLiteral("0050"), QStringLiteral("/IALTERAR SITUAÇÃO DE OFÍCIO ENVIADO: Status = Inativo"),
                           QStringLiteral("/COfício nº: 0001/2024"), QStringLiteral("/CDestinatário: JUÍZO"),
                           QStringLiteral("/CMotivo: enviado errado")}));
    EXPECT_EQ(Situacao(), QStringLiteral("A|<nulo>"));

    libera = true;
    EXPECT_TRUE(TOficio_EnvCTR::DefineSituacaoRegistro(7, QStringLiteral("0001/2024"), QStringLiteral("JUÍZO"),
                                                       QStringLiteral("A"), QString()));
    // The refused request is still at the front of the vector, hence back() for the second one.
    EXPECT_EQ(pedidos.back().linhas,
              (QStringList{QStringLiteral("0050"), QStringLiteral("/IALTERAR SITUAÇÃO DE OFÍCIO ENVIADO: Status = Ativo"),
                           QStringLiteral("/COfício nº: 0001/2024"), QStringLiteral("/CDestinatário: JUÍZO")}));
}

// The stages build on each other: the audit count goes 0, 1, 2, and the reopened dialog reads what
// the first one stored.
TEST_F(SituacaoOficioTest, DialogoDeSituacao)
{
    // A blank reason is refused and nothing is asked nor written.
    auto d = Dialogo();
    EXPECT_TRUE(Filho<QRadioButton>(*d, "RdBtnAtivo")->isChecked());
    EXPECT_FALSE(Filho<TQZ_TextEdit>(*d, "QZ_TextEdit_Motivo")->isEnabled());
    Filho<QRadioButton>(*d, "RdBtnCancelado")->setChecked(true);
    EXPECT_TRUE(Filho<TQZ_TextEdit>(*d, "QZ_TextEdit_Motivo")->isEnabled());
    // Three blanks count as no reason, although a real reason keeps its outer blanks when stored.
    Filho<TQZ_TextEdit>(*d, "QZ_TextEdit_Motivo")->setText(QStringLiteral("   "));
    Filho<QPushButton>(*d, "BitBtnGravar")->click();
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].texto, QStringLiteral("Informe o motivo do cancelamento."));
    EXPECT_TRUE(pedidos.empty());
    EXPECT_TRUE(d->isVisible());

    // A refused release writes nothing and the dialog stays.
    libera = false;
    Filho<TQZ_TextEdit>(*d, "QZ_TextEdit_Motivo")->setText(QStringLiteral(" em duplicidade "));
    Filho<QPushButton>(*d, "BitBtnGravar")->click();
    EXPECT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(Situacao(), QStringLiteral("A|<nulo>"));
    EXPECT_EQ(Auditorias(), 0);
    EXPECT_TRUE(d->isVisible());

    // Granted: status, reason as typed and the audit row at once.
    libera = true;
    // The refusal left the dialog open with its text, so the same click now succeeds with nothing
    // but libera changed.
    Filho<QPushButton>(*d, "BitBtnGravar")->click();
    EXPECT_EQ(Situacao(), QStringLiteral("C| em duplicidade "));
    // The streamed values show up only on failure: the audit rows of all tables and the second
    // message, where value(1) yields a default one if there is none.
    EXPECT_EQ(Auditorias(), 1) << Escalar("SELECT COUNT(*) FROM UC_AUDITORIA").toInt() << " "
                               << Gravador().mensagens.value(1).texto.toStdString();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(d->gv_SituacaoRegistro, QStringLiteral("C"));
    EXPECT_EQ(d->gv_MotivoCancelado, QStringLiteral(" em duplicidade "));

    // Reopened it shows the reason; reactivating empties it.
    auto r = Dialogo();
    EXPECT_TRUE(Filho<QRadioButton>(*r, "RdBtnCancelado")->isChecked());
    EXPECT_EQ(Filho<TQZ_TextEdit>(*r, "QZ_TextEdit_Motivo")->text(), QStringLiteral(" em duplicidade "));
    Filho<QRadioButton>(*r, "RdBtnAtivo")->setChecked(true);
    EXPECT_TRUE(Filho<TQZ_TextEdit>(*r, "QZ_TextEdit_Motivo")->text().isEmpty());
    Filho<QPushButton>(*r, "BitBtnGravar")->click();
    // The emptied reason is stored as an empty text, not put back to NULL.
    EXPECT_EQ(Situacao(), QStringLiteral("A|"));
    EXPECT_EQ(Auditorias(), 2);

    // The support user is refused even with a supervisor at hand.
    Gravador().Limpa();
    pedidos.clear();
    TUsuarioLogado::UCIdUser = 999999998;
    auto s = Dialogo();
    Filho<QRadioButton>(*s, "RdBtnCancelado")->setChecked(true);
    Filho<TQZ_TextEdit>(*s, "QZ_TextEdit_Motivo")->setText(QStringLiteral("x"));
    Filho<QPushButton>(*s, "BitBtnGravar")->click();
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].texto, QStringLiteral("Usuário QUORVANTE não pode efetuar esta operação."));
    EXPECT_EQ(Gravador().mensagens[0].intervaloMs, 5000);
    // libera is still true here, so an empty list proves that the user is refused before a release
    // is asked for.
    EXPECT_TRUE(pedidos.empty());
    EXPECT_EQ(Situacao(), QStringLiteral("A|"));
}

TEST_F(SituacaoOficioTest, ArquivoWordDoOficio)
{
    TOficio_EnvCTR::ExcluiArqWordOficio(7, QStringLiteral("0001/2024"), QStringLiteral("JUÍZO"));
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].texto,
              QStringLiteral("Arquivo do Ofício Nº 0001/2024\r\nnão localizado ou ainda não foi gerado."));
    EXPECT_TRUE(pedidos.empty());

    // Opening a file for writing does not create its folders. Pasta() is joined without a
    // separator, so it has to end in one.
    QDir().mkpath(Pasta() + QStringLiteral("DOCUMENTOS/OFICIO"));
    // The name is built on the key 7 padded to seven digits, not on the printed number 0001/2024.
    const QString arquivo = Pasta() + QStringLiteral("DOCUMENTOS/OFICIO/OF_0000007.doc");
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // One file serves the three cases, so the case that deletes it must come last. Answering no
    // asks for no release; yes with a refusal asks once and keeps the file; yes with a grant
    // removes it.
    const struct {
        int resposta;
        bool libera;
        bool existe;
        size_t pedidos;
    } casos[] = {{RESP_NAO, true, true, 0}, {RESP_SIM, false, true, 1}, {RESP_SIM, true, false, 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.resposta);
        Gravador().Limpa();
        pedidos.clear();
        // The answer must be in place before the call, which puts the question and gets its reply
        // before returning here.
        Gravador().Responde(c.resposta);
        libera = c.libera;
        TOficio_EnvCTR::ExcluiArqWordOficio(7, QStringLiteral("0001/2024"), QStringLiteral("JUÍZO"));
        EXPECT_EQ(Gravador().mensagens[0].texto,
                  QStringLiteral("Excluir arquivo do Word referente ao Ofício Nº 0001/2024\r\nConfirma?"));
        EXPECT_EQ(pedidos.size(), c.pedidos);
        EXPECT_EQ(QFile::exists(arquivo), c.existe);
    }
    // Requests and messages are cleared at the start of each round, so those of the granted case
    // are still here after the loop.
    EXPECT_EQ(pedidos[0].nivel, 51);
    EXPECT_EQ(pedidos[0].linhas, (QStringList{QStringLiteral("0051"),
                                              QStringLiteral("/IEXCLUIR ARQUIVO WORD DE OFÍCIO ENVIADO: 0001/2024"),
                                              QStringLiteral("/COfício nº: 0001/2024"), QStringLiteral("/CDestinatário: JUÍZO")}));
    EXPECT_EQ(Gravador().mensagens.last().texto, QStringLiteral("Arquivo excluido com sucesso!"));
    // Only the file goes; the letter's row stays.
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM OFICIO_ENV").toInt(), 1);
}
