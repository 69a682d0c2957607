/*
 * Test fixture that prepares a database with known rows and a logged-in administrator, then runs
 * one register form at a time on it. SetUp creates the server first, then the user control on top
 * of it, then the hooks and the global login state. A test can then open its form with Abre, drive
 * the controls by object name and read what the message recorder kept. Much of the changed state
 * is global to the process, so TearDown has to put it back before another test runs.
 */
#pragma once
// The users and profiles registers on a fresh database: the server and
// client modules, the hidden user-control form as the program makes it,
// the main window's actions, one clerk and the running module.
#include "core/base/HashSenha.h"
#include "core/state/InfoConexao.h"
#include "core/state/UsuarioLogado.h"
#include "core/widgets/JanelaModal.h"
#include "core/widgets/Janelas.h"
#include "shell/cadastro/FrmCadastro.h"
#include "shell/cadastro/GanchosCadastro.h"
#include "tests/support/ApresentadorGravador.h"
#include "tests/support/BancoTeste.h"
#include "users/audit/AuditoriaCadastro.h"
#include "users/control/UserControl.h"
#include "users/host/FrmUserControl.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>
#include <memory>

// The fixture is its own IFonteDireitos, so the rights hook points at the test object itself and
// has to be cleared before that object dies.
class TUsuariosBanco : public TTesteComServidor, public IFonteDireitos {
protected:
    TUsuariosBanco()
        : TTesteComServidor(true)
    {
    }
    void SetUp() override
    {
        TTesteComServidor::SetUp();
        m_UC = std::make_unique<TFrmUserControl>(m_Servidor.get());
        DefineFrmUserControl(m_UC.get());
        DefineFonteDireitos(this);
        InstalaAuditoriaCadastro();
        Gravador().Instala();
        Gravador().Limpa();
        // m_Modal is read when a dialog opens, so a test may set its answer after SetUp. With none
        // set, the dialog counts as Rejected instead of waiting for a user.
        DefineExibeModal([this](QDialog& p_Janela) { return m_Modal ? m_Modal(p_Janela) : int(QDialog::Rejected); });
        for (auto [nome, texto, tag, cat] : {std::tuple{"ActnCidade", "Cidade", 111, "Cadastros"},
                                            std::tuple{"ActnJornal", "Jornal", 155, "Cadastros"},
                                            std::tuple{"ActnNivelSeguranca", "Níveis", 906, "Configurações"},
                                            std::tuple{"ActnTrocarSenha", "Trocar Senha", 830, "Configurações"}}) {
            // A child of m_Acoes, which owns it and lets the findChild below reach it by object
            // name.
            auto* a = new QAction(QString::fromUtf8(texto), &m_Acoes);
            a->setObjectName(QString::fromLatin1(nome));
            a->setProperty("Categoria", QString::fromUtf8(cat));
            DefineTag(a, tag);
        }
        UC().ControlRight.ActionManager = &m_Acoes;
        UC().UserPasswordChange.SetAction(m_Acoes.findChild<QAction*>(QStringLiteral("ActnTrocarSenha")));
        // The running module, found by the executable's name as the login finds it.
        Sql(QStringLiteral("UPDATE OR INSERT INTO UC_MODULOS (UC_IDMODULO, NOMEEXECUTAVEL) VALUES (77, '%1') "
                           "MATCHING (NOMEEXECUTAVEL)")
                .arg(QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUpper()));
        // Same id as the row just written, so queries filtered by module match it.
        TInfoConexao::IdModulo = 77;
        Sql("INSERT INTO ESCREVENTE (CODESCREVENTE, NOME, STATUS, CARGO, CARGO_ZUZADADI) VALUES (1, 'MARIA DA SILVA', 'A', 'ESCREVENTE', 'ESCREVENTE')");
        Sql("INSERT INTO ESCREVENTE (CODESCREVENTE, NOME, STATUS, CARGO, CARGO_ZUZADADI) VALUES (2, 'JOSE SOUZA', 'A', 'ESCREVENTE', 'ESCREVENTE')");
        // The office's manager, a system administrator, runs the forms.
        TUsuarioLogado::UCIdUser = 7;
        TUsuarioLogado::NomeLogin = QStringLiteral("GESTOR");
        TUsuarioLogado::NomeCompleto = QStringLiteral("GESTOR DO CARTORIO");
        TUsuarioLogado::AdministradorSistema = true;
        TUsuarioLogado::SupervisorUsuario = true;
        // On the user control too: the rights editor and the users form
        // check a supervisor of users at the save (the administrator made by
        // the database tool holds that right).
        UC().CurrentUser().UserID = 999999999;
        UC().CurrentUser().Privileged = true;
        // The installation's scrambler key.
        m_Chave = TInfoConexao::ChaveCriptografia;
        m_ChaveDefinida = TInfoConexao::ChaveCriptografiaDefinida;
        // The previous key and flag are saved first; otherwise this fixed value would leak into
        // later tests.
        TInfoConexao::ChaveCriptografia = 4321;
        TInfoConexao::ChaveCriptografiaDefinida = true;
    }
    void TearDown() override
    {
        // The form goes first, while the hooks, user control and server still exist. The event
        // rounds give queued work a chance to run before those go too.
        m_Form.reset();
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        TUsuarioLogado::Limpa();
        DefineExibeModal(nullptr);
        DefineFonteDireitos(nullptr);
        DefineFrmUserControl(nullptr);
        // It was built on the server's pointer, so it has to go before the base TearDown.
        m_UC.reset();
        TInfoConexao::IdModulo = 0;
        TInfoConexao::ChaveCriptografia = m_Chave;
        TInfoConexao::ChaveCriptografiaDefinida = m_ChaveDefinida;
        TTesteComServidor::TearDown();
    }
    // Enables whatever it is given, so the tests need no stored rights to reach an action.
    void AplicaDireitos(QWidget&, const QList<QAction*>& p_Acoes) override
    {
        for (QAction* a : p_Acoes)
            a->setEnabled(true);
    }
    TUserControl& UC() const { return *m_UC->UserControlDUXOR(); }

    // Takes ownership. A second call destroys the earlier form, so references returned before it
    // become invalid.
    TFrmCadastro& Abre(std::unique_ptr<TFrmCadastro> p_Form)
    {
        m_Form = std::move(p_Form);
        m_Form->Cria();
        m_Form->show();
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        return *m_Form;
    }
    // A missing control marks the test as failed but does not stop it: the caller still receives
    // nullptr.
    template <class W>
    W* Controle(const char* p_Nome)
    {
        W* w = m_Form->findChild<W*>(QString::fromLatin1(p_Nome));
        EXPECT_NE(w, nullptr) << p_Nome;
        return w;
    }
    // Every row of the register, as "Todos" and an empty search show them.
    void PesquisaTodos(const QString& p_Campo, const QString& p_Texto)
    {
        auto* combo = Controle<QComboBox>("CmbBxCampoPesquisa");
        combo->setCurrentIndex(combo->findText(p_Campo));
        // Called directly, so the handler runs even when the field was already current and
        // setCurrentIndex emits nothing.
        m_Form->CmbBxCampoPesquisaChange(combo);
        Controle<QLineEdit>("LbldEdtPesquisarPorCadastro")->setText(p_Texto);
        Controle<QToolButton>("SpdBtnLocalizar")->click();
    }
    QList<int> Numeros() const
    {
        QList<int> n;
        for (const auto& m : Gravador().mensagens)
            n << m.numero;
        return n;
    }
    QStringList Textos() const
    {
        QStringList t;
        for (const auto& m : Gravador().mensagens)
            t << m.texto;
        return t;
    }
    // Looks at every level of the tree for the exact text; with duplicates the first match wins,
    // with none the result is nullptr.
    static QTreeWidgetItem* No(QTreeWidget* t, const QString& p_Texto)
    {
        const auto itens = t->findItems(p_Texto, Qt::MatchExactly | Qt::MatchRecursive);
        return itens.isEmpty() ? nullptr : itens.first();
    }

    QObject m_Acoes;
    decltype(TInfoConexao::ChaveCriptografia) m_Chave{};
    bool m_ChaveDefinida = false;
    std::unique_ptr<TFrmUserControl> m_UC;
    std::unique_ptr<TFrmCadastro> m_Form;
    std::function<int(QDialog&)> m_Modal;
};
