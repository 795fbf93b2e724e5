/*
 * Turns a window's Qt flags into the five-word _MOTIF_WM_HINTS value and, on X11, writes it onto
 * the native window each time the window is shown. FixaBotoesBarraTitulo installs an event filter
 * whose Show handler calls GravaDicas, which builds the words with DicasBarraTitulo; outside an
 * xcb build or session the filter changes nothing.
 */
#include "app/BarraTitulo.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#ifdef SIGA_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#endif

DicasMotif DicasBarraTitulo(Qt::WindowFlags f)
{
    DicasMotif d;
    // Move and resize are always allowed, and border, handle and title are always drawn; e.g.
    // flags with only the system menu and close hints give functions 4|2|32 = 38 and decorations
    // 2|4|8|16 = 30.
    d.sinalizadores = MWM_FUNCOES | MWM_DECORACOES;
    d.funcoes = MWM_FUNC_MOVER | MWM_FUNC_REDIMENSIONAR;
    d.decoracoes = MWM_DECOR_BORDA | MWM_DECOR_ALCA | MWM_DECOR_TITULO;
    if (f & Qt::WindowSystemMenuHint)
        d.decoracoes |= MWM_DECOR_MENU;
    if (f & Qt::WindowMinimizeButtonHint) {
        d.funcoes |= MWM_FUNC_MINIMIZAR;
        d.decoracoes |= MWM_DECOR_MINIMIZAR;
    }
    if (f & Qt::WindowMaximizeButtonHint) {
        d.funcoes |= MWM_FUNC_MAXIMIZAR;
        d.decoracoes |= MWM_DECOR_MAXIMIZAR;
    }
    // Close has no decoration bit here, only the function bit.
    if (f & Qt::WindowCloseButtonHint)
        d.funcoes |= MWM_FUNC_FECHAR;
    return d;
}

namespace {

void GravaDicas(QWidget* janela)
{
#ifdef SIGA_XCB
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return;
    static const char NOME[] = "_MOTIF_WM_HINTS";
    // With only_if_exists set to 0 the atom is created if the server does not know it yet; a
    // failed request returns null and nothing is written.
    xcb_intern_atom_reply_t* atomo =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof NOME - 1, NOME), nullptr);
    if (!atomo)
        return;
    const DicasMotif d = DicasBarraTitulo(janela->windowFlags());
    const quint32 palavras[5] = {d.sinalizadores, d.funcoes, d.decoracoes, d.entrada, d.estado};
    // The property type is the hints atom itself, in 32-bit format, five words, replacing any
    // hints already set.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(janela->winId()), atomo->atom, atomo->atom, 32, 5,
                        palavras);
    xcb_flush(c);
    // The reply is allocated by xcb and must be released with free.
    std::free(atomo);
#else
    (void)janela;
#endif
}

class GuardaBarraTitulo : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // O evento de mostrar chega com a janela nativa criada e antes de ela ser mapeada; o Qt
        // regrava as suas dicas quando os sinalizadores mudam, por isso a cada vez.
        if (e->type() == QEvent::Show)
            if (auto* w = qobject_cast<QWidget*>(o); w && w->isWindow())
                GravaDicas(w);
        // Returning false lets the Show event reach the window as usual.
        return false;
    }
};

}  // namespace

void FixaBotoesBarraTitulo(QWidget* janela)
{
    // The filter is a child of the window, so it is deleted with it.
    janela->installEventFilter(new GuardaBarraTitulo(janela));
}
