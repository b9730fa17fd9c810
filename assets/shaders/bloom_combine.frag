// Pass 0: the source plus the bloom image.
uniform sampler2D _MainTex;
uniform sampler2D _Bloom;
in vec2 v_uv;
out vec4 o_color;
void main() {
    vec4 c = texture(_MainTex, v_uv);
    o_color = vec4(c.rgb + texture(_Bloom, v_uv).rgb, c.a);
}
