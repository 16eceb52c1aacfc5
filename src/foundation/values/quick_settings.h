#pragma once

/// A data asset of switches for authoring. The running game reports them as off, whatever is stored.
struct QuickSettings {
    bool _decorationSharedMaterial = false;
    bool _paintModeEnabled = false;
    bool enableSampleInMain = false;
    bool showEjectLog = false;
    bool drawDebugRays = false;

    bool editorPaintMode() const { return false; }
    bool decorationSharedMaterial() const { return false; }
    bool enableSampleInMainView() const { return false; }
};
