// Start of the real program up to its login window, under Xvfb, against a
// bare Qt window of this same program started the same way. Each round
// starts both processes (in alternating order) and times each from the start
// until its window is on the display. Prints the median ratio, the times and
// the program's resident memory with the login window up.
// Run by hand: xvfb-run -s "-screen 0 1280x1024x24" build/bench/bench_inicio_programa
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Searches the text of the X server's whole window tree, as xwininfo prints it. If xwininfo fails
// to start or prints nothing, the answer is simply false, so the caller goes on polling until its
// own time limit.
bool JanelaNoDisplay(const QString& p_Titulo)
{
    QProcess x;
    x.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
    x.waitForFinished(5000);
    return QString::fromLocal8Bit(x.readAllStandardOutput()).contains(p_Titulo);
}

// Milliseconds from the start until the window shows; -1 after 30 s.
double Tempo(const QString& p_Programa, const QStringList& p_Argumentos, const QString& p_Pasta,
             const QString& p_Titulo, qint64* p_MemoriaKb = nullptr)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), p_Pasta);
    // An inherited platform such as offscreen would keep the window off the X display, and the
    // search would never find it.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    p.setProcessEnvironment(env);
    QElapsedTimer t;
    t.start();
    p.start(p_Programa, p_Argumentos);
    double ms = -1;
    // Each poll runs a whole xwininfo process, so a reading comes out late by up to one poll plus
    // the 2 ms sleep. Both sides carry the same delay.
    while (t.elapsed() < 30000) {
        if (JanelaNoDisplay(p_Titulo)) {
            ms = double(t.nsecsElapsed()) / 1e6;
            break;
        }
        QThread::msleep(2);
    }
    // Read while the process is still alive, since its /proc entry goes away with it. A line like
    // "VmRSS:   51234 kB" gives 51234.
    if (p_MemoriaKb) {
        QFile status(QStringLiteral("/proc/%1/status").arg(p.processId()));
        if (status.open(QIODevice::ReadOnly))
            for (const QByteArray& l : status.readAll().split('\n'))
                if (l.startsWith("VmRSS:"))
                    *p_MemoriaKb = l.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    // The process must be gone before the next call: a window left over with the same title would
    // be found at once and give a false short time.
    p.kill();
    p.waitForFinished(5000);
    return ms;
}

}  // namespace

int main(int argc, char** argv)
{
    // The baseline child is this same executable started with the argument. The branch comes
    // before the QCoreApplication below because a process may hold only one application object.
    if (argc > 1 && QByteArray(argv[1]) == "--janela-vazia") {
        QApplication app(argc, argv);
        QWidget w;
        w.setWindowTitle(QStringLiteral("Janela Vazia de Referencia"));
        w.resize(400, 300);
        w.show();
        return app.exec();
    }
    // Needs no display, so the missing DISPLAY can still be reported below.
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::printf("Sem DISPLAY: rode sob xvfb-run.\n");
        return 1;
    }
    QTemporaryDir pasta;
    const QString dir = pasta.path() + QLatin1Char('/');
    QFile::copy(QStringLiteral(CARTORIO_EXE), dir + QStringLiteral("cartorio"));
    QProcess cria;
    cria.start(QStringLiteral(CRIABANCO_EXE), {dir + QStringLiteral("CARTORIO.FDB")});
    cria.waitForFinished(120000);
    QFile banco(dir + QStringLiteral("DUXOR_BANCO.INI"));
    banco.open(QIODevice::WriteOnly);
    banco.write("[BANCO]\r\nUSUARIO=SYSDBA\r\nSENHA=\r\n\r\n[CHAVE]\r\nNUMERO_EMPRESA=31415926535897\r\n");
    banco.close();
    banco.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    QFile estacao(dir + QStringLiteral("DUXOR_CLIENTE.INI"));
    estacao.open(QIODevice::WriteOnly);
    estacao.write(("[CLIENTE]\r\nSERVIDOR=\r\nBANCO=" + dir + "CARTORIO.FDB\r\n\r\n[GERAL]\r\nLOG_ATIVO=N\r\n").toLocal8Bit());
    estacao.close();

    const int rodadas = 7;
    std::vector<double> razoes, programa, vazia;
    qint64 memoria = 0;
    for (int r = 0; r < rodadas; ++r) {
        auto mede = [&](bool p_Programa) {
            // xwininfo prints titles in quotes, so the closing quote in the search text accepts
            // only a title that ends in ": Login". The memory is overwritten each round, and the
            // last round's figure is the one printed.
            return p_Programa ? Tempo(dir + QStringLiteral("cartorio"), {}, dir, QStringLiteral(": Login\""), &memoria)
                              : Tempo(QCoreApplication::applicationFilePath(), {QStringLiteral("--janela-vazia")},
                                      dir, QStringLiteral("Janela Vazia de Referencia"));
        };
        double a, b;
        // Alternating the order keeps either side from always gaining by what the other left in
        // the system's caches.
        if (r % 2 == 0) {
            a = mede(true);
            b = mede(false);
        } else {
            b = mede(false);
            a = mede(true);
        }
        if (a < 0 || b < 0) {
            std::printf("rodada %d: uma das janelas não apareceu em 30 s\n", r + 1);
            return 1;
        }
        programa.push_back(a);
        vazia.push_back(b);
        razoes.push_back(a / b);
        std::printf("rodada %d: programa %.0f ms, janela vazia %.0f ms, razão %.2f\n", r + 1, a, b, a / b);
    }
    // Takes a copy because nth_element reorders it. With 7 rounds it returns index 3, the fourth
    // smallest. The ratio printed is the median of the rounds' ratios, which can differ from the
    // ratio of the two median times.
    auto mediana = [](std::vector<double> v) {
        std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    std::printf("mediana: programa %.0f ms (meta: menos de 2000 ms), janela vazia %.0f ms, razão %.2f\n",
                mediana(programa), mediana(vazia), mediana(razoes));
    std::printf("memória residente com a janela de login: %lld kB\n", static_cast<long long>(memoria));
    return 0;
}
