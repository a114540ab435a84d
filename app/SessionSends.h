#pragma once
// Editor calls that answer nothing of their own, sent through the session
// like every edit: a selection or the saved mark (nothing to show).
#include <functional>

#include "EditSession.h"
#include "check/EditorView.h"

class ProjectEditor;

namespace SessionSends {

inline void Quiet(EditSession& session, const std::function<void(ProjectEditor&)>& call)
{
    session.Send([&](ProjectEditor& e) {
        call(e);
        EditorView view;
        view.idle = true;
        return view;
    });
}

} // namespace SessionSends
