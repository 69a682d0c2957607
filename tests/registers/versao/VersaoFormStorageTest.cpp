// The version box, the e-mail status window and the form storage, under the
// offscreen platform with a program folder and a database of their own.
#include "core/base/Versao.h"
#include "core/system/ArquivoIni.h"
#include "core/system/EnviaEmail.h"
#include "core/system/Log.h"
#include "core/widgets/FrmStatusEnvioEmail.h"
#include "core/widgets/RegistroFormularios.h"
#include "registers/versao/FormStorage.h"
#include "registers/versao/FrmQUORVANTE.h"
#include "tests/support/BancoTeste.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A filter form with three boxes and a text.
std::unique_ptr<QWidget> FormFiltro(const QString& p_Nome)
{
    // The controls are children of the form and are destroyed with it. Their object names matter:
    // they are the part before the dot in the property entries given to the storage.
    auto f = std::make_unique<QWidget>();
    f->setObjectName(p_Nome);
    auto* l = new QVBoxLayout(f.get());
    for (const char* nome : {"ChkAberto", "ChkEmitido", "ChkFinalizado"}) {
        auto* c = new QCheckBox(f.get());
        c->setObjectName(QString::fromLatin1(nome));
        l->addWidget(c);
    }
    auto* e = new QLineEdit(f.get());
    e->setObjectName(QStringLiteral("EdtNome"));
    l->addWidget(e);
    return f;
}

// Gives null for a name the form does not have, and the callers use the result unchecked, so pass
// one of the three names made above.
QCheckBox* Caixa(QWidget& f, const char* p_Nome)
{
    return f.findChild<QCheckBox*>(QString::fromLatin1(p_Nome));
}

class VersaoFormStorage : public TTesteComBanco {};

}  // namespace

// The class is registered before it is asked for by name. The memo is then given stale text, so
// the final content can only come from showing the window.
TEST_F(VersaoFormStorage, VersionBoxCreatedByNameShowsTheVersionListWithItsEmptyFirstLine)
{
    TFrmQUORVANTE::Registra();
    std::unique_ptr<QWidget> w(CriaFormularioPorClasse(QStringLiteral("TFrmQUORVANTE")));
    ASSERT_NE(qobject_cast<TFrmQUORVANTE*>(w.get()), nullptr);
    auto* memo = w->findChild<QPlainTextEdit*>(QStringLiteral("MmInfo"));
    ASSERT_NE(memo, nullptr);
    EXPECT_TRUE(memo->isReadOnly());
    memo->setPlainText(QStringLiteral("resto de antes"));
    w->show();
    const QString texto = memo->toPlainText();
    EXPECT_EQ(texto, ListaInformacoesVersao());
    const QStringList linhas = texto.split(QLatin1Char('\n'));
    ASSERT_EQ(linhas.size(), 8);
    EXPECT_EQ(linhas[0], QString());
    EXPECT_TRUE(linhas[1].startsWith(QStringLiteral("Desenvolvedora       = ")));
    EXPECT_TRUE(linhas[7].startsWith(QStringLiteral("Versão do arquivo    = ")));
    EXPECT_NE(w->findChild<QWidget*>(QStringLiteral("PnlRodape")), nullptr);
}

// Covers the window twice: made directly by class name, to look at its layout, and then through
// the status object that the mail sender uses, to look at its texts.
TEST_F(VersaoFormStorage, StatusWindowIsMadeByClassNameOnTopWithItsTwoPanels)
{
    TFrmStatusEnvioEmail::Registra();
    std::unique_ptr<QWidget> w(CriaFormularioPorClasse(QStringLiteral("TFrmStatusEnvioEmail")));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Envio de Email"));
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    for (const char* nome : {"LblStatus", "StcTxtDestinatario", "StcTxtAssunto"})
        EXPECT_NE(w->findChild<QLabel*>(QString::fromLatin1(nome)), nullptr) << nome;
    const struct {
        const char* painel;
        const char* legenda;
        const char* texto;
    } paineis[] = {{"PnlAssunto", "Assunto:", "StcTxtAssunto"},
                   {"PnlDestinatario", "Destinatário:", "StcTxtDestinatario"}};
    // The labels are searched from the panel and not from the window, so one placed in the wrong
    // panel fails. The caption has no name to go by and is matched by its text, read as UTF-8
    // because of the accent in Destinatário.
    for (const auto& p : paineis) {
        SCOPED_TRACE(p.painel);
        auto* painel = w->findChild<QWidget*>(QString::fromLatin1(p.painel));
        ASSERT_NE(painel, nullptr);
        EXPECT_NE(painel->findChild<QLabel*>(QString::fromLatin1(p.texto)), nullptr);
        bool achou = false;
        for (QLabel* l : painel->findChildren<QLabel*>())
            achou = achou || l->text() == QString::fromUtf8(p.legenda);
        EXPECT_TRUE(achou);
    }

    // The sender's view fills the texts of the window it made by name.
    auto status = CriaStatusJanelaEnvioEmail();
    ASSERT_NE(status, nullptr);
    status->Mostra(QStringLiteral("a@b.teste;c@d.teste"), QStringLiteral("Certidão"));
    status->Status(QStringLiteral("Conectando..."));
    // The status object hands out no window here, so it is looked for among the top-level ones.
    // The window made earlier in this test is still alive but was not shown, so visibility tells
    // the two apart.
    QWidget* aberta = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->isVisible() && qobject_cast<TFrmStatusEnvioEmail*>(t))
            aberta = t;
    ASSERT_NE(aberta, nullptr);
    EXPECT_EQ(aberta->findChild<QLabel*>("StcTxtDestinatario")->text(), QStringLiteral("a@b.teste;c@d.teste"));
    EXPECT_EQ(aberta->findChild<QLabel*>("StcTxtAssunto")->text(), QStringLiteral("Certidão"));
    EXPECT_EQ(aberta->findChild<QLabel*>("LblStatus")->text(), QStringLiteral("Conectando..."));
    // Releasing the status object must take its window off the screen. Visibility is tested and
    // not existence, because the earlier hidden window of the same class is still there.
    status.reset();
    for (QWidget* t : QApplication::topLevelWidgets())
        EXPECT_FALSE(t->isVisible() && qobject_cast<TFrmStatusEnvioEmail*>(t));
}

// Both forms have controls of the same names, so only the file name keeps their values apart. With
// one shared file the second save would overwrite the first and ChkAberto would read false for
// both.
TEST_F(VersaoFormStorage, TwoNamesKeepSeparateFilesUnderTempMadeWhenMissing)
{
    const QString temp = Pasta() + QStringLiteral("TEMP");
    // Removed beforehand so that the folder found after the first CriaFormStorage must have been
    // made by that call.
    QDir(temp).removeRecursively();
    ASSERT_FALSE(QDir(temp).exists());

    auto a = FormFiltro(QStringLiteral("FrmA"));
    auto b = FormFiltro(QStringLiteral("FrmB"));
    const QStringList props{QStringLiteral("ChkAberto.Checked"), QStringLiteral("EdtNome.Text")};
    // The storage becomes a child of the form, as the parent check below confirms, so the raw
    // pointer must not be deleted here nor used after the form is gone.
    TFormStorage* sa = CriaFormStorage(a.get(), QStringLiteral("FrmA"), props);
    EXPECT_TRUE(QDir(temp).exists());
    TFormStorage* sb = CriaFormStorage(b.get(), QStringLiteral("FrmB"), props);
    EXPECT_EQ(sa->parent(), a.get());
    EXPECT_EQ(sa->Arquivo(), temp + QStringLiteral("/FrmA.ini"));
    EXPECT_EQ(sb->Arquivo(), temp + QStringLiteral("/FrmB.ini"));

    Caixa(*a, "ChkAberto")->setChecked(true);
    a->findChild<QLineEdit*>("EdtNome")->setText(QStringLiteral("Conceição"));
    Caixa(*b, "ChkAberto")->setChecked(false);
    ASSERT_TRUE(sa->Salva());
    ASSERT_TRUE(sb->Salva());

    // The component's name is the section and the property, in small letters, is the key:
    // ChkAberto.Checked is saved as key checked in section ChkAberto, with true or false as its
    // text.
    const TArquivoIni ia(sa->Arquivo());
    const TArquivoIni ib(sb->Arquivo());
    EXPECT_EQ(ia.LeTexto(QStringLiteral("ChkAberto"), QStringLiteral("checked")), QStringLiteral("true"));
    EXPECT_EQ(ia.LeTexto(QStringLiteral("EdtNome"), QStringLiteral("text")), QStringLiteral("Conceição"));
    EXPECT_EQ(ib.LeTexto(QStringLiteral("ChkAberto"), QStringLiteral("checked")), QStringLiteral("false"));
    EXPECT_EQ(ib.LeTexto(QStringLiteral("EdtNome"), QStringLiteral("text")), QString());
}

// The property is written as Checked, checked and CHECKED on purpose: the case must not matter.
// Making the storage and restoring from a missing file must leave both the form and the disk as
// they were.
TEST_F(VersaoFormStorage, RestoreBringsBackWhatWasSavedAndNothingIsWrittenUnasked)
{
    auto f = FormFiltro(QStringLiteral("FrmFiltro"));
    const QStringList props{QStringLiteral("ChkAberto.Checked"), QStringLiteral("ChkEmitido.checked"),
                            QStringLiteral("ChkFinalizado.CHECKED"), QStringLiteral("EdtNome.Text")};
    TFormStorage* s = CriaFormStorage(f.get(), QStringLiteral("FrmFiltro"), props);

    // A restore with no file changes nothing.
    Caixa(*f, "ChkEmitido")->setChecked(true);
    s->Restaura();
    EXPECT_TRUE(Caixa(*f, "ChkEmitido")->isChecked());
    EXPECT_FALSE(QFile::exists(s->Arquivo()));

    // The second case has an empty name, which must come back as empty and replace the text typed
    // in between, not be taken for a value that was not saved.
    const struct {
        bool aberto, emitido, finalizado;
        const char* nome;
    } casos[] = {{true, true, false, "Ana"}, {false, false, true, ""}, {true, false, true, "José da Silva"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Caixa(*f, "ChkAberto")->setChecked(c.aberto);
        Caixa(*f, "ChkEmitido")->setChecked(c.emitido);
        Caixa(*f, "ChkFinalizado")->setChecked(c.finalizado);
        f->findChild<QLineEdit*>("EdtNome")->setText(QString::fromUtf8(c.nome));
        ASSERT_TRUE(s->Salva());

        // Every control is moved away from its saved value, so a restore that did nothing would
        // fail. In the first case the boxes go from true, true, false to false, false, true and
        // must return.
        Caixa(*f, "ChkAberto")->setChecked(!c.aberto);
        Caixa(*f, "ChkEmitido")->setChecked(!c.emitido);
        Caixa(*f, "ChkFinalizado")->setChecked(!c.finalizado);
        f->findChild<QLineEdit*>("EdtNome")->setText(QStringLiteral("mudado"));
        s->Restaura();
        EXPECT_EQ(Caixa(*f, "ChkAberto")->isChecked(), c.aberto);
        EXPECT_EQ(Caixa(*f, "ChkEmitido")->isChecked(), c.emitido);
        EXPECT_EQ(Caixa(*f, "ChkFinalizado")->isChecked(), c.finalizado);
        EXPECT_EQ(f->findChild<QLineEdit*>("EdtNome")->text(), QString::fromUtf8(c.nome));
    }

    // A change left unsaved is not written when the form goes away.
    const QString arquivo = s->Arquivo();
    Caixa(*f, "ChkAberto")->setChecked(false);
    // The storage is destroyed with the form, which is why its path was copied beforehand. The
    // last case saved ChkAberto as true, so reading true afterwards shows that the false set just
    // above was not written.
    f.reset();
    EXPECT_EQ(TArquivoIni(arquivo).LeTexto(QStringLiteral("ChkAberto"), QStringLiteral("checked")),
              QStringLiteral("true"));
}

// The four bad entries are an unknown component, an unknown property, one without a dot and one
// with nothing before the dot. The good entry comes last, so it is reached only if the bad ones
// are skipped without ending the work.
TEST_F(VersaoFormStorage, UnknownComponentOrPropertyIsLoggedAndSkipped)
{
    auto f = FormFiltro(QStringLiteral("FrmErros"));
    const QStringList props{QStringLiteral("ChkNaoExiste.Checked"), QStringLiteral("ChkAberto.Cor"),
                            QStringLiteral("SemPonto"), QStringLiteral(".checked"),
                            QStringLiteral("ChkAberto.Checked")};
    TFormStorage* s = CriaFormStorage(f.get(), QStringLiteral("FrmErros"), props);
    Caixa(*f, "ChkAberto")->setChecked(true);
    // The save still reports success although four of its five entries cannot be used.
    ASSERT_TRUE(s->Salva());
    Caixa(*f, "ChkAberto")->setChecked(false);
    s->Restaura();
    EXPECT_TRUE(Caixa(*f, "ChkAberto")->isChecked());

    const TArquivoIni ini(s->Arquivo());
    // Comparing the whole lists shows that the rejected entries left no trace in the file:
    // ChkAberto.Cor, for instance, would have added a second key to this section.
    EXPECT_EQ(ini.Secoes(), QStringList{QStringLiteral("ChkAberto")});
    EXPECT_EQ(ini.Chaves(QStringLiteral("ChkAberto")), QStringList{QStringLiteral("checked")});

    // The log file is found by the day's date. The names looked for are plain ASCII, so reading it
    // as Latin-1 cannot alter them. The entry that starts with a dot is covered by the section
    // list above and not searched for here.
    QFile log(CaminhoArquivoLog(QDate::currentDate()));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString texto = QString::fromLatin1(log.readAll());
    for (const char* item : {"ChkNaoExiste.Checked", "ChkAberto.Cor", "SemPonto"})
        EXPECT_TRUE(texto.contains(QString::fromLatin1(item))) << item;
}
