// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/announcement.hpp"

namespace forms {
namespace {

// A screen reader passes over events of objects that have no states at all, and the plain
// AtkObject has none: the notice is visible and showing while it is announced.
AtkStateSet* noticeStates(AtkObject* /*notice*/) {
    AtkStateSet* states = atk_state_set_new();
    atk_state_set_add_state(states, ATK_STATE_VISIBLE);
    atk_state_set_add_state(states, ATK_STATE_SHOWING);
    return states;
}

void initNoticeClass(gpointer noticeClass, gpointer /*unused*/) {
    static_cast<AtkObjectClass*>(noticeClass)->ref_state_set = noticeStates;
}

GType noticeType() {
    static const GType type = g_type_register_static_simple(
        ATK_TYPE_OBJECT, "KelmoraNotice", sizeof(AtkObjectClass), initNoticeClass,
        sizeof(AtkObject), nullptr, static_cast<GTypeFlags>(0));
    return type;
}

constexpr const char* kNoticeKey = "kelmora-notice";

// One notice a window, kept as long as the window: the screen reader asks for its name and
// states after the event, so it must outlive the announcement. It is no child of the window's
// accessible, so that it stays out of the window's tree and out of a screen reader's review.
AtkObject* noticeOf(GtkWindow* window) {
    auto* notice = static_cast<AtkObject*>(g_object_get_data(G_OBJECT(window), kNoticeKey));
    if (notice == nullptr) {
        notice = ATK_OBJECT(g_object_new(noticeType(), nullptr));
        atk_object_set_role(notice, ATK_ROLE_NOTIFICATION);
        atk_object_set_parent(notice, gtk_widget_get_accessible(GTK_WIDGET(window)));
        g_object_set_data_full(G_OBJECT(window), kNoticeKey, notice, g_object_unref);
    }
    return notice;
}

}  // namespace

void announce(GtkWindow* window, const std::function<std::string()>& composeText) {
    AtkObject* notice = noticeOf(window);
    atk_object_set_name(notice, composeText().c_str());
    atk_object_notify_state_change(notice, ATK_STATE_SHOWING, TRUE);
}

}  // namespace forms
