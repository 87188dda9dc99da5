/*
 * Drives LED shapes from SNMP replies. Each LED binding ties a variable index and a byte index to
 * a colour map and an optional shape. After a reply, ReceiveOne evaluates every LED's colour and
 * blink flag from the variable's raw octets. BlinkStep then flashes the blinking shapes on a timer
 * until a tick limit is passed. A refresh timer polls through Get, and any failure puts every LED
 * back on its off colour. ReadNow asks for an immediate read; while a read is Busy it only sets
 * readAgain_, and the read is replayed once the reply has been handled.
 */
#include "binding/TvSNMPRequest2Leds.h"

#include "base/TvException.h"
#include "values/TvNumList.h"
#include "values/TvOptionList.h"
#include "values/TvRawValueCodec.h"

#include <QFrame>

TvSNMPRequest2Leds::TvSNMPRequest2Leds(QWidget* owner)
    : TvSNMPRequest2Controls(owner), refreshTimer_(std::make_unique<QTimer>()),
      blinkTimer_(std::make_unique<QTimer>()) {
    // The timers belong to the binding, not the window: they call into it and must die with it.
    blinkTimer_->setInterval(kBlinkIntervalMs);
    // Each timer is its own context object, so the lambda is dropped when the timer dies with the
    // binding.
    QObject::connect(refreshTimer_.get(), &QTimer::timeout, refreshTimer_.get(),
                     [this] { RefreshTimerTick(); });
    QObject::connect(blinkTimer_.get(), &QTimer::timeout, blinkTimer_.get(), [this] { BlinkStep(); });
}

TvSNMPRequest2Leds::~TvSNMPRequest2Leds() {
    // Stop runs while leds_ still holds its bindings, because it repaints each shape with its off
    // colour.
    Stop();
    leds_.clear();
}

void TvSNMPRequest2Leds::AddLed(int varIndex, int byteIndex, const TvSNMPLedColorMapList& map,
                                TvLedShape* shape) {
    // Only a pointer to the map is kept, so the map must outlive this binding. A null shape still
    // gets evaluated but draws nothing. Every LED starts unlit and not blinking.
    leds_.push_back({varIndex, byteIndex, &map, shape, false, map.OffColor});
    if (shape) {
        shape->SetColor(map.OffColor);
        shape->Describe(map.OffColor, false);
        shape->show();
    }
}

// Parses a comma list of byte indexes, for example "0,2,5", and places one shape per index. Every
// index is checked before any shape is made, so a bad list adds nothing. With left 10, gap 4 and
// width 12, the shapes sit at x = 10, 26 and 42.
bool TvSNMPRequest2Leds::AddLeds(int varIndex, const std::string& octets, const TvSNMPLedColorMapList& map,
                                 QWidget* panel, int left, int gap, TvLedShape::Kind kind, int width,
                                 int height) {
    TvNumList<int> list(',');
    if (!list.Parse(octets))
        return false;
    for (int p = 0; p < list.Count(); ++p)
        if (list.Get(p) < 0)
            return false;
    for (int p = 0; p < list.Count(); ++p) {
        auto* shape = new TvLedShape(panel, kind);
        shape->setGeometry(left + p * (gap + width), 1, width, height);
        AddLed(varIndex, list.Get(p), map, shape);
    }
    if (auto* frame = qobject_cast<QFrame*>(panel))
        frame->setFrameShape(QFrame::NoFrame);
    return true;
}

void TvSNMPRequest2Leds::SetLedMode(int mode, int headerLength) {
    // Non-positive arguments fall back to lmSingle and to a header of 4 bytes.
    LedMode = mode > 0 ? mode : lmSingle;
    HeaderLength = headerLength > 0 ? headerLength : 4;
}

void TvSNMPRequest2Leds::Start(int interval) {
    stopped_ = false;
    // The interval counts tens of milliseconds: 50 gives a tick every 500 ms.
    refreshTimer_->setInterval(interval * 10);
    // A zero interval would spin; like a GUI timer without an interval it never fires.
    if (interval > 0)
        refreshTimer_->start();
    // The first read happens at once. If it throws, the LEDs go dark and the exception reaches the
    // caller, while the refresh timer already started keeps polling.
    try {
        Get();
    } catch (...) {
        ResetLeds();
        throw;
    }
}

void TvSNMPRequest2Leds::Stop() {
    stopped_ = true;
    refreshTimer_->stop();
    blinkTimer_->stop();
    ResetLeds();
}

void TvSNMPRequest2Leds::ResetLeds() {
    blinkTimer_->stop();
    for (LedBinding& led : leds_) {
        led.Blinking = false;
        led.Color = led.Map->OffColor;
        if (led.Shape) {
            led.Shape->SetColor(led.Color);
            led.Shape->Describe(led.Color, false);
            led.Shape->show();
        }
    }
}

void TvSNMPRequest2Leds::RefreshTimerTick() {
    // Ticks do not wait for an earlier read: a dead switch still gets asked every interval.
    try {
        Get();
    } catch (const TvException& e) {
        // Only TvException and std::exception are caught here; the LEDs go dark and the text goes
        // to the status line.
        ResetLeds();
        ShowStatus(e.Message());
    } catch (const std::exception& e) {
        ResetLeds();
        ShowStatus(e.what());
    }
}

void TvSNMPRequest2Leds::ReadNow() {
    // Ignored after Stop. While Busy, requests collapse into one pending flag, however many
    // arrive.
    if (stopped_)
        return;
    if (Busy) {
        readAgain_ = true;
        return;
    }
    // Restarting an active timer puts the next regular tick a full interval after this read.
    if (refreshTimer_->isActive())
        refreshTimer_->start();
    ++ImmediateReads;
    RefreshTimerTick();
}

void TvSNMPRequest2Leds::ReadAgainIfAsked() {
    if (!readAgain_)
        return;
    readAgain_ = false;
    // After the reply's handling is over and the binding is free again.
    QTimer::singleShot(0, refreshTimer_.get(), [this] { ReadNow(); });
}

void TvSNMPRequest2Leds::ReceiveOne() {
    // The flag is handled first, even when stopped, so that it is cleared; ReadNow itself refuses
    // to read after Stop.
    ReadAgainIfAsked();
    if (stopped_)
        return;
    // Each reply gets the full blink budget again.
    BlinkTicks = 0;
    for (LedBinding& led : leds_) {
        EvaluateLed(led);
        if (led.Shape)
            led.Shape->Describe(led.Color, led.Blinking);
    }
    // Paints the new colours at once and starts the blink timer if any LED flashes.
    BlinkStep();
}

void TvSNMPRequest2Leds::GetFailed(TvSNMPError& reply) {
    ReadAgainIfAsked();
    // Recorded as a failed get, then handled like a polling error.
    LastOperation = opGet;
    ResetLeds();
    ShowStatus(reply.Message); // a poll never opens a message box
}

void TvSNMPRequest2Leds::EvaluateLed(LedBinding& led) {
    const TvSNMPVarItem& item = Request.VarList.Item(led.VarIndex);
    // The value is rendered with the item's own syntax and options before its octets are
    // evaluated.
    const std::string raw = item.Value.Raw(item.Syntax, item.Options);
    const TvLedState state = EvaluateLedOctets(raw, led.ByteIndex, LedMode, HeaderLength, *led.Map);
    led.Color = state.Color;
    led.Blinking = state.Blinking;
}

void TvSNMPRequest2Leds::BlinkStep() {
    bool blinking = false;
    for (LedBinding& led : leds_) {
        if (!led.Shape)
            continue;
        if (led.Blinking) {
            blinking = true;
            // A flashing LED alternates: it shows its colour when it is currently off and goes off
            // otherwise. Once BlinkTicks passes BlinkLimit, it holds its colour. With BlinkLimit
            // 3, ticks 0 to 3 alternate, tick 4 shows the colour, and the counter reaches 5, which
            // stops the timer.
            const bool showColor = led.Shape->Color() == led.Map->OffColor || BlinkTicks > BlinkLimit;
            led.Shape->SetColor(showColor ? led.Color : led.Map->OffColor);
        } else {
            led.Shape->SetColor(led.Color);
        }
    }
    if (blinking)
        ++BlinkTicks;
    // Past the limit every flashing LED rests on its colour: further ticks would change nothing.
    const bool more = blinking && BlinkTicks <= BlinkLimit + 1 && !stopped_;
    // A running timer is left alone so its phase is not reset at every tick.
    if (more && !blinkTimer_->isActive())
        blinkTimer_->start();
    else if (!more)
        blinkTimer_->stop();
}
