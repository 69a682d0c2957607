// The reader through libfprint: the first device the library finds.
#ifdef CARTORIO_COM_FPRINT
// glib's headers use Qt's keywords as names, so they come before any Qt header.
#include <fprint.h>
#endif

#include "users/control/LeitorBiometrico.h"

#ifdef CARTORIO_COM_FPRINT

#include <QByteArray>
#include <QMutex>
#include <QStringList>

namespace {

// Several fingers are kept in one template text, one serialised print each.
const QChar SEPARADOR_DIGITAIS = QLatin1Char(',');

// Copies the message and the error domain's name as text. The error still belongs to the caller,
// who must free it; null gives two empty texts.
void Erro(GError* p_Erro, QString& p_Texto, QString& p_Classe)
{
    p_Texto = QString::fromUtf8(p_Erro ? p_Erro->message : "");
    p_Classe = QString::fromUtf8(p_Erro ? g_quark_to_string(p_Erro->domain) : "");
}

// Takes over the error and frees it, so the caller must not touch its pointer afterwards. Only
// GIO's cancelled code counts as a cancellation; a null error gives Erro.
ILeitorBiometrico::TResultado Resultado(GError* p_Erro)
{
    const bool cancelado = g_error_matches(p_Erro, G_IO_ERROR, G_IO_ERROR_CANCELLED);
    g_clear_error(&p_Erro);
    return cancelado ? ILeitorBiometrico::TResultado::Cancelado : ILeitorBiometrico::TResultado::Erro;
}

// Base64 keeps the binary print storable as text, and its alphabet has no comma, so the separator
// can't occur inside a print. Returns an empty text when libfprint can't serialise it.
QString Serializa(FpPrint* p_Digital)
{
    guchar* dados = nullptr;
    gsize tamanho = 0;
    GError* erro = nullptr;
    if (!fp_print_serialize(p_Digital, &dados, &tamanho, &erro)) {
        g_clear_error(&erro);
        return QString();
    }
    const QString texto = QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(dados), qsizetype(tamanho)).toBase64());
    g_free(dados);
    return texto;
}

// Returns null for text that decodes to nothing or that libfprint rejects; otherwise the caller
// owns the print.
FpPrint* Desserializa(const QString& p_Texto)
{
    const QByteArray dados = QByteArray::fromBase64(p_Texto.trimmed().toLatin1());
    if (dados.isEmpty())
        return nullptr;
    GError* erro = nullptr;
    FpPrint* digital = fp_print_deserialize(reinterpret_cast<const guchar*>(dados.constData()), gsize(dados.size()), &erro);
    g_clear_error(&erro);
    return digital;
}

// Call Cria, then AbreDispositivo, before any capture, since both captures use m_Dispositivo
// directly. The captures block the calling thread until they finish or fail, so Cancela has to
// come from another one.
class TLeitorFprint : public ILeitorBiometrico {
public:
    ~TLeitorFprint() override
    {
        // The device is closed while its reference is still held. The clears accept null, so a
        // reader whose Cria found no device is destroyed the same way.
        if (m_Dispositivo && fp_device_is_open(m_Dispositivo))
            fp_device_close_sync(m_Dispositivo, nullptr, nullptr);
        g_clear_object(&m_Dispositivo);
        g_clear_object(&m_Contexto);
        g_clear_object(&m_Cancelar);
    }

    bool Cria(QString& p_Erro, QString& p_ClasseErro) override
    {
        m_Contexto = fp_context_new();
        GPtrArray* dispositivos = fp_context_get_devices(m_Contexto);
        if (!dispositivos || dispositivos->len == 0) {
            p_Erro = QStringLiteral("Nenhum leitor biométrico encontrado.");
            p_ClasseErro = QStringLiteral("FpContext");
            return false;
        }
        // The array and its entries belong to the context, so the reader takes its own reference,
        // which the destructor drops.
        m_Dispositivo = FP_DEVICE(g_object_ref(g_ptr_array_index(dispositivos, 0)));
        return true;
    }

    bool AbreDispositivo(QString& p_Erro, QString& p_ClasseErro) override
    {
        GError* erro = nullptr;
        if (fp_device_open_sync(m_Dispositivo, nullptr, &erro))
            return true;
        Erro(erro, p_Erro, p_ClasseErro);
        g_clear_error(&erro);
        return false;
    }

    TResultado Cadastra(const QList<int>& p_Dedos, QString& p_Modelo) override
    {
        // One cancellable serves all the fingers, so a single Cancela ends the whole enrolment,
        // not just the current finger.
        GCancellable* cancelar = NovaLeitura();
        QStringList digitais;
        for (int dedo : p_Dedos) {
            FpPrint* modelo = fp_print_new(m_Dispositivo);
            // The finger numbers match libfprint's own enum, which runs from 1, the left thumb, to
            // 10, the right little finger; 7 is the right index.
            fp_print_set_finger(modelo, FpFinger(dedo));
            GError* erro = nullptr;
            FpPrint* digital = fp_device_enroll_sync(m_Dispositivo, modelo, cancelar, nullptr, nullptr, &erro);
            if (!digital) {
                // A failure on one finger discards those already read, and p_Modelo stays
                // untouched.
                g_object_unref(cancelar);
                return Resultado(erro);
            }
            digitais << Serializa(digital);
            g_object_unref(digital);
        }
        g_object_unref(cancelar);
        p_Modelo = digitais.join(SEPARADOR_DIGITAIS);
        return TResultado::Ok;
    }

    TResultado Verifica(const QString& p_Modelo, QString& p_Capturado, bool& p_Confere) override
    {
        p_Confere = false;
        // The array owns its prints through the free function, so the single unref below releases
        // them all. Stored pieces that can't be decoded are left out.
        GPtrArray* galeria = g_ptr_array_new_with_free_func(g_object_unref);
        for (const QString& texto : p_Modelo.split(SEPARADOR_DIGITAIS, Qt::SkipEmptyParts))
            if (FpPrint* digital = Desserializa(texto))
                g_ptr_array_add(galeria, digital);
        GCancellable* cancelar = NovaLeitura();
        GError* erro = nullptr;
        FpPrint* capturada = nullptr;
        bool ok = false;
        if (galeria->len == 0) {
            // Nothing stored to compare with: the finger is still read, and cannot match.
            FpImage* imagem = fp_device_capture_sync(m_Dispositivo, TRUE, cancelar, &erro);
            ok = imagem != nullptr;
            g_clear_object(&imagem);
        } else if (galeria->len == 1 || !(fp_device_get_features(m_Dispositivo) & FP_DEVICE_FEATURE_IDENTIFY)) {
            // Success of the call and the match are separate answers: a finger that was read but
            // differs gives Ok with p_Confere false.
            gboolean confere = FALSE;
            ok = fp_device_verify_sync(m_Dispositivo, FP_PRINT(g_ptr_array_index(galeria, 0)), cancelar, nullptr,
                                       nullptr, &confere, &capturada, &erro);
            p_Confere = ok && confere;
        } else {
            // Identify searches the whole gallery in one reading, so any enrolled finger may be
            // presented. No match leaves achada null, and the call still succeeds.
            FpPrint* achada = nullptr;
            ok = fp_device_identify_sync(m_Dispositivo, galeria, cancelar, nullptr, nullptr, &achada, &capturada,
                                         &erro);
            p_Confere = ok && achada;
            g_clear_object(&achada);
        }
        g_ptr_array_unref(galeria);
        g_object_unref(cancelar);
        if (!ok) {
            g_clear_object(&capturada);
            p_Confere = false;
            return Resultado(erro);
        }
        // Without a captured print, as in the image-only branch, the text is empty though the
        // result is Ok.
        p_Capturado = capturada ? Serializa(capturada) : QString();
        g_clear_object(&capturada);
        return TResultado::Ok;
    }

    void Cancela() override
    {
        // The lock stops NovaLeitura from releasing the cancellable while this thread is using it.
        QMutexLocker trava(&m_Trava);
        if (m_Cancelar)
            g_cancellable_cancel(m_Cancelar);
    }

private:
    // The reading in progress can be cancelled from another thread; the caller owns one reference.
    GCancellable* NovaLeitura()
    {
        QMutexLocker trava(&m_Trava);
        // A cancelled GCancellable stays cancelled, so reusing it would end the next reading at
        // once. Each reading gets a new one.
        g_clear_object(&m_Cancelar);
        m_Cancelar = g_cancellable_new();
        // The second reference keeps the object alive for the running capture, whatever happens to
        // m_Cancelar.
        return G_CANCELLABLE(g_object_ref(m_Cancelar));
    }

    FpContext* m_Contexto = nullptr;
    FpDevice* m_Dispositivo = nullptr;
    // Kept after a reading ends; cancelling it then has no effect on the next one.
    GCancellable* m_Cancelar = nullptr;
    // Guards m_Cancelar only; the device and the context are used without it.
    QMutex m_Trava;
};

}  // namespace

std::unique_ptr<ILeitorBiometrico> NovoLeitorFprint()
{
    return std::make_unique<TLeitorFprint>();
}

#else

std::unique_ptr<ILeitorBiometrico> NovoLeitorFprint()
{
    // Null tells NovoLeitor to fall back to the unavailable reader.
    return nullptr;
}

#endif
