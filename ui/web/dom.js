// The page's document primitives, linked into trisym.js (--js-library) and
// called from ui/web/dom.cpp: each does one thing to one element, found by
// its id (the empty id is the page's <html>). They take NUL-terminated
// UTF-8; the events they listen to are handed to the exported handlers of
// ui/web/page_events.cpp with the code C++ gave the listener. What to
// create, where, with which look, and what an event does is decided in C++.
mergeInto(LibraryManager.library, {
    $DomElement: function (id) {
        const name = UTF8ToString(id);
        return name ? document.getElementById(name) : document.documentElement;
    },

    DomCreate__deps: ['$DomElement'],
    DomCreate: function (tag, id, parent) {
        const element = document.createElement(UTF8ToString(tag));
        element.id = UTF8ToString(id);
        (UTF8ToString(parent) ? DomElement(parent) : document.body).append(element);
    },

    DomRemove__deps: ['$DomElement'],
    DomRemove: function (id) {
        const element = DomElement(id);
        if (element) element.remove();
    },

    DomExists__deps: ['$DomElement'],
    DomExists: function (id) {
        return (DomElement(id) ? 1 : 0);
    },

    // The element's property `name` (className, textContent, type, value…).
    DomSetText__deps: ['$DomElement'],
    DomSetText: function (id, name, text) {
        DomElement(id)[UTF8ToString(name)] = UTF8ToString(text);
    },

    DomSetNumber__deps: ['$DomElement'],
    DomSetNumber: function (id, name, value) {
        DomElement(id)[UTF8ToString(name)] = value;
    },

    DomSetFlag__deps: ['$DomElement'],
    DomSetFlag: function (id, name, on) {
        DomElement(id)[UTF8ToString(name)] = on !== 0;
    },

    DomFlag__deps: ['$DomElement'],
    DomFlag: function (id, name) {
        return DomElement(id)[UTF8ToString(name)] ? 1 : 0;
    },

    DomSetStyle__deps: ['$DomElement'],
    DomSetStyle: function (id, property, value) {
        DomElement(id).style[UTF8ToString(property)] = UTF8ToString(value);
    },

    DomSetAttribute__deps: ['$DomElement'],
    DomSetAttribute: function (id, name, value) {
        DomElement(id).setAttribute(UTF8ToString(name), UTF8ToString(value));
    },

    DomRemoveAttribute__deps: ['$DomElement'],
    DomRemoveAttribute: function (id, name) {
        DomElement(id).removeAttribute(UTF8ToString(name));
    },

    DomAddClass__deps: ['$DomElement'],
    DomAddClass: function (id, name) {
        DomElement(id).classList.add(UTF8ToString(name));
    },

    // Moves the element before its siblings.
    DomSendToBack__deps: ['$DomElement'],
    DomSendToBack: function (id) {
        const element = DomElement(id);
        element.parentElement.prepend(element);
    },

    // The element's text as `head` and `tail`, with a place between them
    // where a line may break (<wbr>), in one span of its own.
    DomSetBreakableText__deps: ['$DomElement'],
    DomSetBreakableText: function (id, head, tail) {
        const span = document.createElement('span');
        span.append(UTF8ToString(head), document.createElement('wbr'), UTF8ToString(tail));
        DomElement(id).replaceChildren(span);
    },

    DomValueLength__deps: ['$DomElement'],
    DomValueLength: function (id) {
        return lengthBytesUTF8(DomElement(id).value);
    },

    DomReadValue__deps: ['$DomElement'],
    DomReadValue: function (id, buffer, size) {
        stringToUTF8(DomElement(id).value, buffer, size);
    },

    // A field's value length and selection, in UTF-16 units.
    DomFieldLength__deps: ['$DomElement'],
    DomFieldLength: function (id) {
        return DomElement(id).value.length;
    },

    DomSelectionStart__deps: ['$DomElement'],
    DomSelectionStart: function (id) {
        return DomElement(id).selectionStart;
    },

    DomSelectionEnd__deps: ['$DomElement'],
    DomSelectionEnd: function (id) {
        return DomElement(id).selectionEnd;
    },

    DomSetSelection__deps: ['$DomElement'],
    DomSetSelection: function (id, start, end) {
        DomElement(id).setSelectionRange(start, end);
    },

    DomSelectAll__deps: ['$DomElement'],
    DomSelectAll: function (id) {
        DomElement(id).select();
    },

    // Replaces the field's selection with `length` UTF-16 units at `text`
    // through the browser's editing (so that Ctrl+Z undoes it), as typing
    // does; the field has the focus.
    DomPasteText__deps: ['$DomElement', '$UTF16ToString'],
    DomPasteText: function (id, text, length) {
        const field = DomElement(id);
        const kept = UTF16ToString(text, 2 * length);
        if (document.activeElement !== field) field.focus();
        if (kept) {
            document.execCommand('insertText', false, kept);
        } else {
            document.execCommand('delete');
        }
    },

    DomFocus__deps: ['$DomElement'],
    DomFocus: function (id) {
        DomElement(id).focus();
    },

    // The id of the element with the focus, empty when it has none.
    DomFocusedId: function (buffer, size) {
        const focused = document.activeElement;
        stringToUTF8(focused && focused !== document.body ? focused.id : '', buffer, size);
    },

    DomShowModal__deps: ['$DomElement'],
    DomShowModal: function (id) {
        DomElement(id).showModal();
    },

    DomClose__deps: ['$DomElement'],
    DomClose: function (id) {
        DomElement(id).close();
    },

    DomOffsetWidth__deps: ['$DomElement'],
    DomOffsetWidth: function (id) {
        return DomElement(id).offsetWidth;
    },

    DomOffsetHeight__deps: ['$DomElement'],
    DomOffsetHeight: function (id) {
        return DomElement(id).offsetHeight;
    },

    // The window's inner size, and the page's width without its scroll bar.
    DomWindowWidth: function () {
        return window.innerWidth;
    },
    DomWindowHeight: function () {
        return window.innerHeight;
    },
    DomClientWidth: function () {
        return document.documentElement.clientWidth;
    },

    $DomCanvas: function () {
        return DomCanvas.context || (DomCanvas.context = document.createElement('canvas').getContext('2d'));
    },

    // The widest of the text's lines, drawn in the CSS font.
    DomTextWidth__deps: ['$DomCanvas'],
    DomTextWidth: function (font, text) {
        const context = DomCanvas();
        context.font = UTF8ToString(font);
        return Math.max(...UTF8ToString(text).split('\n').map((line) => context.measureText(line).width));
    },

    // The font's line height.
    DomLineHeight__deps: ['$DomCanvas'],
    DomLineHeight: function (font) {
        const context = DomCanvas();
        context.font = UTF8ToString(font);
        const metrics = context.measureText('Ag');
        return metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent;
    },

    // The Clipboard API's write; false when the browser has none. Its
    // outcome comes to TrisymClipboardWritten.
    DomWriteClipboard: function (text) {
        if (!navigator.clipboard || !navigator.clipboard.writeText) return 0;
        navigator.clipboard.writeText(UTF8ToString(text)).then(() => _TrisymClipboardWritten(1),
                                                               () => _TrisymClipboardWritten(0));
        return 1;
    },

    // The document's copy of the selection; false when it is refused.
    DomCopySelection: function () {
        try {
            return document.execCommand('copy') ? 1 : 0;
        } catch (error) {
            return 0;
        }
    },

    // The page address's parameter `name` (decoded), -1 when it has none;
    // its UTF-8 length otherwise, the text written into the buffer when
    // there is room.
    DomSearchParameter: function (name, buffer, size) {
        const value = new URLSearchParams(location.search).get(UTF8ToString(name));
        if (value === null) return -1;
        if (lengthBytesUTF8(value) < size) stringToUTF8(value, buffer, size);
        return lengthBytesUTF8(value);
    },

    // The page's address with `name`=`value` as its only parameter, in
    // place of the current history entry (where the browser allows it).
    DomReplaceSearch: function (name, value) {
        try {
            const address = new URL(location.href);
            address.search = '';
            address.searchParams.set(UTF8ToString(name), UTF8ToString(value));
            history.replaceState(history.state, '', address);
        } catch (error) {
            // A page opened from a file may not change its address.
        }
    },

    // Whether the page was opened from a file (file:).
    DomFromFile: function () {
        return location.protocol === 'file:' ? 1 : 0;
    },

    // Registers the service worker `script`, where the browser has workers.
    DomRegisterWorker: function (script) {
        if (navigator.serviceWorker) navigator.serviceWorker.register(UTF8ToString(script)).catch(() => {});
    },

    DomOpenTab: function (address) {
        window.open(UTF8ToString(address), '_blank', 'noopener');
    },

    // Loads each CSS font (one a line); TrisymFacesLoaded when all are
    // there or one could not be loaded.
    DomLoadFaces: function (fonts) {
        const faces = UTF8ToString(fonts).split('\n').filter((font) => font);
        Promise.all(faces.map((font) => document.fonts.load(font))).then(() => _TrisymFacesLoaded(),
                                                                        () => _TrisymFacesLoaded());
    },

    // Listeners. A press on the element leaves the focus where it is.
    DomHoldFocus__deps: ['$DomElement'],
    DomHoldFocus: function (id) {
        DomElement(id).addEventListener('mousedown', (event) => event.preventDefault());
    },

    // The same, except on the element `except` inside it.
    DomHoldFocusBeside__deps: ['$DomElement'],
    DomHoldFocusBeside: function (id, except) {
        const kept = DomElement(except);
        DomElement(id).addEventListener('mousedown', (event) => {
            if (event.target !== kept) event.preventDefault();
        });
    },

    // A press anywhere in the element leaves the focus where it is, unless
    // it is on an element that matches `selector` (or inside one).
    DomHoldFocusOutside__deps: ['$DomElement'],
    DomHoldFocusOutside: function (id, selector) {
        const taking = UTF8ToString(selector);
        DomElement(id).addEventListener('mousedown', (event) => {
            if (!(event.target.closest && event.target.closest(taking))) event.preventDefault();
        });
    },

    DomOnClick__deps: ['$DomElement'],
    DomOnClick: function (id, code) {
        DomElement(id).addEventListener('click', () => _TrisymClicked(code));
    },

    DomOnClose__deps: ['$DomElement'],
    DomOnClose: function (id, code) {
        DomElement(id).addEventListener('close', () => _TrisymClosed(code));
    },

    // A dialog's own cancel (Escape) refused.
    DomRefuseCancel__deps: ['$DomElement'],
    DomRefuseCancel: function (id) {
        DomElement(id).addEventListener('cancel', (event) => event.preventDefault());
    },

    // Tab refused inside the element.
    DomRefuseTab__deps: ['$DomElement'],
    DomRefuseTab: function (id) {
        DomElement(id).addEventListener('keydown', (event) => {
            if (event.key === 'Tab') event.preventDefault();
        });
    },

    // Every paste into the field, and every drop of text on it, is taken
    // from the browser and handed to TrisymPasted with the text's UTF-16
    // units in the buffer it asks for (a drop goes in at the caret).
    DomOnPaste__deps: ['$DomElement'],
    DomOnPaste: function (id, code) {
        const field = DomElement(id);
        const take = (text) => {
            const buffer = _TrisymPasteBuffer(text.length) >> 1;
            for (let i = 0; i < text.length; ++i) HEAPU16[buffer + i] = text.charCodeAt(i);
            _TrisymPasted(code, text.length);
        };
        field.addEventListener('paste', (event) => {
            event.preventDefault();
            take(event.clipboardData ? event.clipboardData.getData('text/plain') : '');
        });
        field.addEventListener('drop', (event) => {
            event.preventDefault();
            field.focus();
            take(event.dataTransfer ? event.dataTransfer.getData('text/plain') : '');
        });
    },

    // Every key of the page, down and up, before its target sees it: the form and the
    // control it is in (from their data-form and data-index), its key code
    // and modifiers (1 Ctrl, 2 Alt, 4 Shift, 8 Meta); taken from the
    // browser when TrisymKeyDown (TrisymKeyUp) says so. An input method composing a
    // character sends no key of its own.
    DomOnKeys: function () {
        const modifiers = (event) => (event.ctrlKey ? 1 : 0) | (event.altKey ? 2 : 0) | (event.shiftKey ? 4 : 0) |
                                     (event.metaKey ? 8 : 0);
        document.addEventListener('keydown', (event) => {
            if (event.isComposing) return;
            const target = event.target && event.target.closest ? event.target : null;
            const form = target && target.closest('[data-form]');
            const control = target && target.closest('[data-index]');
            if (_TrisymKeyDown(form ? Number(form.dataset.form) : 0, control ? Number(control.dataset.index) : -1,
                               event.keyCode, modifiers(event))) {
                event.preventDefault();
            }
        }, true);
        document.addEventListener('keyup', (event) => {
            if (!event.isComposing && _TrisymKeyUp(event.keyCode, modifiers(event))) event.preventDefault();
        }, true);
    },

    DomOnResize: function () {
        window.addEventListener('resize', () => _TrisymResized());
    },
});
